#pragma once

#include "platform/draw/draw_list.h"
#include "platform/input/input_event.h"

namespace spellspin::platform {

// What input reaches; the engine answers for the screen and the dialogs.
class InputTargets {
public:
    virtual ~InputTargets() = default;
    // The draw list of the tree as it stands now: a tap may have changed it.
    virtual const draw::DrawList& CurrentDrawList() = 0;
    // A tap released on the button it went down on.
    virtual void Tap(const draw::Item& item) = 0;
    // Escape: the open dialog's last button, else the screen's "Back".
    virtual void Back() = 0;
    // Enter: the open dialog's first button. False when no dialog is open.
    virtual bool Confirm() = 0;
};

// Turns pointer and keyboard events into presses and typing. A button fires
// on release inside the one the pointer went down on; a tap on an input field
// gives it the keyboard, a tap anywhere else takes the keyboard away.
class InputRouter {
public:
    void Handle(const InputEvent& event, InputTargets& targets);

private:
    void Release(float x, float y, InputTargets& targets);
    static void Type(const InputEvent& event, const draw::DrawList& list);

    // Compared with the object under the release, never followed: the object
    // may be gone by then.
    const UiObject* downOn_ = nullptr;
};

}  // namespace spellspin::platform
