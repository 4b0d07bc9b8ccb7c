#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/draw/draw_list.h"
#include "platform/scene/ui_object.h"

namespace spellspin::platform {

// Which way an arrow key moves the focus.
enum class Direction { Up, Down, Left, Right };

// What the screen and the dialogs have shown since the engine started: a new
// count means the focus starts again on the first control.
struct FocusEpoch {
    uint64_t screens = 0;
    uint64_t dialogs = 0;
};

// The keyboard's focus: one control of the visible screen, or of the open
// dialog alone. The controls are the buttons that can be pressed now and
// the fields that take typing, where a tap would reach them; their reading
// order runs along rows from the top. The focus starts on the first control
// of a screen or a dialog that may start it, and when the control it stood
// on is hidden it goes there again, so it is never lost; a control taken out
// of play hands it to the next one. A ring is
// drawn round it from the first key that moves it until the next tap.
class KeyFocus {
public:
    KeyFocus();

    // The controls of the list in reading order.
    static std::vector<const draw::Item*> Controls(const draw::DrawList& list);
    // What a screen reader finds to press, in reading order: the controls,
    // and a chosen choice that cannot be pressed while it is the chosen one
    // (the open tab), so the reader still hears which is chosen.
    static std::vector<const draw::Item*> ReaderControls(const draw::DrawList& list);
    // Whether a tap on the item would press it now.
    static bool Pressable(const draw::Item& item);

    // The control that has the focus in this list, after the epoch and the
    // list have had their say; null when nothing can be focused.
    const draw::Item* Current(const draw::DrawList& list, const FocusEpoch& epoch);

    // Tab and Shift+Tab: the next or the previous control, round the end.
    const draw::Item* Step(const draw::DrawList& list, const FocusEpoch& epoch, int32_t by);
    // The nearest control that way from the focused one; null when there is
    // none. Nearest only looks; Move puts the focus there.
    const draw::Item* Nearest(const draw::DrawList& list, const FocusEpoch& epoch, Direction direction);
    const draw::Item* Move(const draw::DrawList& list, const FocusEpoch& epoch, Direction direction);
    // A typed letter: the first control whose text begins with the letters
    // typed one after another; a letter that continues no text starts a new
    // search. Null, and the focus stays, when no text begins with it.
    const draw::Item* TypeAhead(const draw::DrawList& list, const FocusEpoch& epoch, char letter);
    // Puts the focus on an object of the list, as a tap does.
    void Set(const draw::DrawList& list, const UiObject* object);

    // The ring shows from a key that moves or presses the focus until a tap.
    void ShowRing(bool shown) { ringShown_ = shown; }
    bool ringShown() const { return ringShown_; }

    // The engine's drawing of the ring round the focused control of `list`,
    // placed for this frame; an empty tree while the ring is hidden.
    UiObject& Ring(const draw::DrawList& list, const FocusEpoch& epoch);

    // The text a control shows: its labels and those of its parts, in tree
    // order, joined by a space; a field's text or placeholder.
    static std::string TextOf(const UiObject& object);

private:
    const UiObject*& Slot(const draw::DrawList& list);
    const draw::Item* Focus(const draw::Item* item, const draw::DrawList& list);
    static const draw::Item* After(const std::vector<const draw::Item*>& controls, const draw::Item* gone);

    FocusEpoch epoch_;
    const UiObject* screenFocus_ = nullptr;
    const UiObject* dialogFocus_ = nullptr;
    std::string typed_;
    bool ringShown_ = false;
    UiObject ring_;
};

}  // namespace spellspin::platform
