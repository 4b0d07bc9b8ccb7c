#pragma once

#include <optional>

#include "platform/draw/draw_list.h"
#include "platform/input/input_event.h"
#include "platform/input/key_focus.h"
#include "platform/input/scrollable.h"

namespace spellspin::platform {

// What input reaches; the engine answers for the screen and the dialogs.
// Its list (CurrentDrawList) is the tree as it stands now: a tap may have
// changed it.
class InputTargets : public draw::ListSource {
public:
    virtual ~InputTargets() = default;
    // The same list with only what a hit test reads (no label's lines, no
    // focus ring, no focused control): a pointer needs boxes, not text, and
    // a tap asks for it more than once.
    virtual const draw::DrawList& HitList() = 0;
    // A tap released on the button it went down on.
    virtual void Tap(const draw::Item& item) = 0;
    // Escape: the open dialog's last button, else the screen's "Back".
    virtual void Back() = 0;
    // The screens and dialogs shown so far, so the focus knows a new one.
    virtual FocusEpoch Epoch() = 0;
    // Enter: the open dialog's first button. False when no dialog is open.
    virtual bool Confirm() = 0;
    // The scroll view the topmost thing of the list at a canvas point belongs to, if any.
    virtual Scrollable* ScrollableAt(const draw::DrawList& list, float x, float y) = 0;
    // The topmost scroll view shown, which the scrolling keys move; none
    // while a dialog is open.
    virtual Scrollable* KeyScrollable() = 0;
};

// Turns pointer and keyboard events into presses and typing. A button fires
// on release inside the one the pointer went down on; a tap on an input field
// gives it the keyboard, a tap anywhere else takes the keyboard away. A
// pointer that goes down on a scroll view and moves further than a slip of
// the finger drags the view instead, and its release presses nothing.
// Keys walk the focus (Tab, Shift+Tab, the arrows, letters that begin a
// control's text) and press what has it (Enter, Space); a field with the
// focus takes the typing.
class InputRouter {
public:
    // Canvas pixels a pointer may move and still tap.
    static constexpr float kDragSlop = 16.0f;

    void Handle(const InputEvent& event, InputTargets& targets);

    KeyFocus& focus() { return focus_; }

private:
    void Press(float x, float y, InputTargets& targets);
    void Move(float y, InputTargets& targets);
    void Release(float x, float y, InputTargets& targets);
    static void Wheel(const InputEvent& event, InputTargets& targets);
    static bool ScrollKey(Key key, InputTargets& targets);
    void HandleKey(Key key, const std::string& text, InputTargets& targets);
    void Arrow(Key key, InputTargets& targets);
    void Activate(InputTargets& targets);
    bool TypeIntoFocus(InputTargets& targets);
    static void Type(const InputEvent& event, const draw::DrawList& list);

    struct Drag {
        float downX = 0.0f;  // canvas pixels
        float downY = 0.0f;
        float lastY = 0.0f;
        bool overScrollable = false;
        bool dragging = false;
    };
    std::optional<Drag> drag_;
    KeyFocus focus_;

    // Compared with the object under the release, never followed: the object
    // may be gone by then.
    const UiObject* downOn_ = nullptr;
};

}  // namespace spellspin::platform
