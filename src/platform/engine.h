#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/access/announcements.h"
#include "platform/audio/audio.h"
#include "platform/backends/backend.h"
#include "platform/device/display.h"
#include "platform/dialogs/dialogs.h"
#include "platform/draw/draw_list.h"
#include "platform/draw/draw_list_builder.h"
#include "platform/input/input_router.h"
#include "platform/log/log.h"
#include "platform/random/random.h"
#include "platform/screens/behaviour_registry.h"
#include "platform/screens/screen_manager.h"
#include "platform/services.h"
#include "platform/store/settings_store.h"
#include "platform/time/scheduler.h"

namespace spellspin::platform {

struct EngineConfig {
    std::string storePath = ":memory:";  // or a SQLite file
    std::string resourcesDir;             // empty: ResourcesDir()
    std::string logFile;                  // empty: no log file
    bool logToStderr = true;
    std::unique_ptr<Backend> backend;     // required: the window, the page or a headless one
};

// The engine's shared services and the one frame function every backend,
// test, script and benchmark drives.
class Engine final : private InputTargets {
public:
    // The game runs its updates at this fixed rate on any display, so rules
    // that count frames keep their speed at 30, 120 or 144 Hz.
    static constexpr int64_t kUpdatesPerSecond = 60;
    // A stall (a slow disk, a debugger, a phone waking up) catches up at most
    // this many updates in one frame and then lets the rest of the time go:
    // replaying every missed update at once would freeze the next frame too,
    // and a game that races through seconds of its clock in one frame would
    // end before the player sees it. Five covers a display as slow as 12 Hz.
    static constexpr int32_t kMaxUpdatesPerFrame = 5;
    // A frame after a still sleep pays for the sleep, which a backend keeps
    // to Scheduler::kLongestStillUs; what it is handed beyond that (the
    // machine suspended, the page frozen) is a stall like any other.
    static constexpr int32_t kMaxUpdatesAfterSleep =
        kMaxUpdatesPerFrame + static_cast<int32_t>((Scheduler::kLongestStillUs * kUpdatesPerSecond + 999'999) / 1'000'000);

    explicit Engine(EngineConfig config);
    ~Engine() override;

    BehaviourRegistry& registry() { return registry_; }
    Services& services() { return services_; }
    ScreenManager& screens() { return *screens_; }
    Backend& backend() { return *backend_; }
    Dialogs& dialogs() { return dialogs_; }
    Log& log() { return log_; }
    const std::string& resourcesDir() const { return resourcesDir_; }

    // How a frame pays for the time it is handed. A backend that slept on
    // purpose while its picture stood still asks for every update the sleep
    // pays for, so rules that count updates come out as if it had not slept.
    enum class CatchUp { Bounded, Whole };

    // One frame of the program: the backend's input, the fixed updates that
    // `realDeltaUs` of real time pays for, the network, a requested screen
    // switch, then the frame handed to the backend's renderer, which builds
    // its draw list only if it paints one.
    void RunFrame(int64_t realDeltaUs, CatchUp catchUp = CatchUp::Bounded);

    // For a driver that paints nothing: real time the coming frames can let
    // pass with nothing happening in them. None while input, a reply, a
    // screen switch or a dialog to read out waits, or while the screen's
    // behaviours must run their next update; otherwise up to just before the
    // next update that must run (a delayed call falling due, a behaviour's
    // next step). The driver's own input is its to know.
    int64_t QuietUs();
    // Whether a frame this long runs every update it pays for however it
    // falls: a longer one may reach kMaxUpdatesPerFrame and let time go,
    // frame by frame, which frames that pass together cannot do.
    static constexpr bool PaysEveryUpdate(int64_t frameUs) {
        return frameUs * kUpdatesPerSecond < (kMaxUpdatesPerFrame - 1) * int64_t{1'000'000};
    }
    // Lets `realDeltaUs` of frames pass, at most QuietUs(), each of them one
    // that PaysEveryUpdate: the clocks move on as the frames' updates would
    // have moved them and the behaviours make the updates up, but nothing is
    // drawn. The state after is the state those frames would have left.
    void PassQuietly(int64_t realDeltaUs);

    // The draw list of the tree as it stands now (the dialog layer on top).
    const draw::DrawList& CurrentDrawList() override;
    // The same for a hit test, in a list of its own: items and boxes only.
    const draw::DrawList& HitList() override;
    // The caller built HitList() and has changed nothing since, and its
    // next frame begins with a finger coming down: that finger may look at
    // this list, unless the frame runs anything of the game before it.
    void KeepHitList() { hitListKept_ = true; }
    // The keyboard's focus, which the driver and the page's mirror read.
    KeyFocus& focus() { return input_.focus(); }
    // The control with the keyboard's focus now; null when none can have it.
    const draw::Item* FocusedItem();
    // Puts the focus on the control of that name, as the page's mirror asks
    // when a screen reader moves to it; false when no control has the name.
    bool FocusOn(std::string_view name);
    // The draw list the last frame drew.
    const draw::DrawList& drawn() const { return drawList_; }
    // Updates run since the engine started.
    int64_t updates() const { return updates_; }

private:
    void Update(int64_t stepUs);
    void AnnounceDialog();
    void Tap(const draw::Item& item) override;
    void Back() override;
    FocusEpoch Epoch() override;
    bool Confirm() override;
    Scrollable* ScrollableAt(const draw::DrawList& list, float x, float y) override;
    void BuildList(draw::DrawList& list, draw::Detail detail);
    Scrollable* KeyScrollable() override;

    std::unique_ptr<Backend> backend_;
    Services services_;
    Log& log_;
    Dialogs& dialogs_;
    const draw::TextMeasurer* measurer_ = nullptr;
    BehaviourRegistry registry_;
    std::string resourcesDir_;
    std::unique_ptr<ScreenManager> screens_;
    InputRouter input_;
    std::vector<InputEvent> events_;
    draw::DrawList drawList_;
    draw::DrawList hitList_;
    // Whether hitList_ is still the tree as it stands: only from a pointer
    // going down to the next event of the same frame.
    bool hitListStands_ = false;
    bool hitListKept_ = false;
    int64_t realUs_ = 0;     // real time handed in, less what stalls let go
    int64_t updates_ = 0;
    Announcements* announcements_ = nullptr;
    uint64_t announcedDialog_ = 0;
};

}  // namespace spellspin::platform
