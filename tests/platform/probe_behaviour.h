/*
 * Gives engine tests a scriptable behaviour and the means to register it and read back what it
 * did. A layout or a test sets its fields, the engine calls its steps and named operations, and
 * these write into a journal owned by the test. The journal is held by reference throughout, so it
 * must outlive the registry and the probes made from it.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialogs/dialogs.h"
#include "platform/screens/behaviour.h"
#include "platform/screens/behaviour_registry.h"
#include "platform/screens/screen.h"

namespace spellspin::platform::testing {

// A behaviour for engine tests: it writes each step it takes into a journal
// ("load panel", "late panel", "destroy panel") and its fields steer what it
// does, so one small type serves every screen scenario.
class Probe : public Behaviour {
public:
    Probe(UiObject& object, Screen& screen, std::vector<std::string>& journal)
        : Behaviour(object, screen), journal_(journal) {
        // The fields are bound by address, so a value set through them lands in the member. Load
        // reads needs, armed and delay, so layout values have to be in place before it runs.
        fields().Add("count", &count);
        fields().Add("armed", &armed);
        fields().Add("delay", &delay);
        fields().Add("next", &next);
        fields().Add("needs", &needs);
        fields().Add("cloneOnStart", &cloneOnStart);
        fields().Add("words", &words);
        fields().Add("partner", &partner);
        AddOperation("Poke", [this] { Note("poke"); });
        AddOperation("Back", [this] { Note("back"); });
        AddOperation("Ask", [this] {
            services().Get<Dialogs>().Show(*this, Dialog{"Title", "Message",
                                                         {{"Yes", [this] { Note("yes"); }},
                                                          {"No", [this] { Note("no"); }}}});
        });
        AddOperation("Late", [this] { Note("late"); });
        AddOperation("Arm", [this] { Invoke("Late", delay); });
        AddOperation("Leave", [this] {
            // Open only files a request; the probe outlives the call, which is why it can still
            // write its note afterwards.
            this->screen().Open(next);
            Note("leave");
        });
        AddOperation("Vanish", [this] { this->screen().DestroyLater(this->object()); });
    }
    // Note reads the object's name, so the object must still exist while its behaviour is being
    // destroyed.
    ~Probe() override { Note("destroy"); }

    static constexpr std::string_view kTypeName = "Probe";

    void Load() override {
        Note("load");
        if (!needs.empty()) {
            // The note is already written, so a load that fails on a missing object still shows in
            // the journal.
            partner = &Require(needs);
        }
        if (armed) {
            Invoke("Late", delay);
        }
    }
    void Start() override {
        Note("start");
        if (!cloneOnStart.empty()) {
            UiObject& templ = Require(cloneOnStart);
            // The copy goes beside its template. Its own probe begins with default fields, so
            // cloneOnStart is empty there and the copy makes no further copy.
            screen().Instantiate(templ, *templ.parent());
        }
    }
    void Update() override { Note("update"); }

    int32_t count = 0;
    bool armed = false;
    float delay = 1.0f;
    std::string next;
    std::string needs;
    std::string cloneOnStart;
    std::vector<std::string> words;
    UiObject* partner = nullptr;

private:
    void Note(const std::string& step) { journal_.push_back(step + " " + object().name()); }

    std::vector<std::string>& journal_;
};

inline void RegisterProbe(BehaviourRegistry& registry, std::vector<std::string>& journal) {
    registry.Register("Probe", [&journal](UiObject& object, Screen& screen) {
        return std::make_unique<Probe>(object, screen, journal);
    });
}

// The journal's lines that begin with one of the steps, in order.
inline std::vector<std::string> Steps(const std::vector<std::string>& journal,
                                      std::initializer_list<std::string_view> steps) {
    std::vector<std::string> out;
    for (const std::string& line : journal) {
        for (std::string_view step : steps) {
            // The added space makes the step match as a whole word: "late" takes "late panel" but
            // not "later panel".
            if (line.starts_with(std::string(step) + " ")) {
                out.push_back(line);
            }
        }
    }
    return out;
}

}  // namespace spellspin::platform::testing
