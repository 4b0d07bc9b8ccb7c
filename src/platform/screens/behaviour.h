#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/scene/ui_object.h"
#include "platform/screens/field_table.h"
#include "platform/services.h"
#include "platform/time/scheduler.h"

namespace spellspin::platform {

class Screen;

// A controller or a small behaviour attached to a UI object. It lives exactly
// as long as its screen; its delayed calls end with it.
class Behaviour : public OperationTarget {
public:
    Behaviour(UiObject& object, Screen& screen);
    ~Behaviour() override;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    // The name layouts use for this type; the registry sets it as it makes one.
    std::string_view TypeName() const { return typeName_; }

    // As the screen loads: find objects, read settings.
    virtual void Load() {}
    // After every behaviour of the screen has loaded, before the first frame.
    virtual void Start() {}
    // Once per frame.
    virtual void Update() {}

    // A driver that paints nothing may let updates pass without running them
    // while nothing can happen in them. How many of the coming updates this
    // behaviour lets pass, as long as no tap, key or delayed call comes
    // between; kEveryUpdate when none must run. An update that changes
    // something each time is made up afterwards by Passed, which leaves the
    // behaviour as the updates would have; one that can do neither must run.
    static constexpr int64_t kEveryUpdate = std::numeric_limits<int64_t>::max();
    virtual int64_t UpdatesToPass() const { return 0; }
    // Makes up `updates` updates that passed without running, after the
    // game's clock has moved on past them.
    virtual void Passed(int64_t /*updates*/) {}
    // Whether the type has an Update of its own; one without never holds the
    // game back.
    bool steps() const { return steps_; }

    bool HasOperation(std::string_view name) const { return operations_.contains(name); }
    bool RunOperation(std::string_view name) override;
    std::string DescribeTarget() const override;

    FieldTable& fields() { return fields_; }
    const FieldTable& fields() const { return fields_; }
    UiObject& object() { return object_; }
    const UiObject& object() const { return object_; }
    Screen& screen() const { return screen_; }
    Services& services() const;
    SettingsStore& store() const;
    Log& log() const;

protected:
    void AddOperation(std::string name, std::function<void()> operation);
    // Member functions of the behaviour, each under its name.
    template <typename Self>
    void AddOperations(std::initializer_list<std::pair<const char*, void (Self::*)()>> operations) {
        for (const auto& entry : operations) {
            AddOperation(entry.first, [self = static_cast<Self*>(this), member = entry.second] { (self->*member)(); });
        }
    }
    // Runs the named operation of this behaviour after `seconds` of game time.
    // A second call with the same name adds a second delayed call.
    void Invoke(std::string_view name, double seconds);

    // The screen's object of that name, hidden ones included; a load error
    // naming the object when the layout lacks it.
    UiObject& Require(std::string_view name);

private:
    friend class BehaviourRegistry;

    std::string_view typeName_;
    bool steps_ = true;
    UiObject& object_;
    Screen& screen_;
    std::map<std::string, std::function<void()>, std::less<>> operations_;
    FieldTable fields_;
};

}  // namespace spellspin::platform
