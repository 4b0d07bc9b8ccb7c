#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/draw/canvas.h"
#include "platform/scene/ui_object.h"
#include "platform/services.h"

namespace spellspin::platform {

struct DialogButton {
    std::string label;
    std::function<void()> onChoose;
};

struct Dialog {
    std::string title;
    std::string message;
    std::vector<DialogButton> buttons;  // one or two; none gets an "OK"
};

// The modal panel the engine draws over the screen and hits first. A dialog
// belongs to the behaviour that showed it: when that one ends, its dialogs
// close and their callbacks never run. Dialogs shown while one is open wait
// their turn.
class Dialogs final : public OwnedWork {
public:
    Dialogs();

    void Show(const OperationTarget& owner, Dialog dialog);
    bool IsOpen() const { return !queue_.empty(); }
    // How many times the dialog on screen has changed, so a new one can be
    // told from the last.
    uint64_t changes() const { return changes_; }
    // The dialog on screen; null when none is.
    const Dialog* Current() const { return IsOpen() ? &queue_.front().dialog : nullptr; }

    // Closes the dialog on screen and runs the button's callback. The reason
    // when no dialog is open or none of its buttons has that label.
    std::optional<std::string> Choose(std::string_view label);
    // The same by position; out-of-range positions are ignored.
    void ChooseAt(std::size_t index);
    // A tap on one of the layer's objects.
    void Press(const UiObject& object);

    void CancelOwner(const OperationTarget& owner) override;

    // The objects the engine draws for the dialog on screen, placed for the
    // canvas; an empty tree when no dialog is open.
    UiObject& Layer(const draw::Canvas& canvas);

private:
    struct Entry {
        const OperationTarget* owner;
        Dialog dialog;
    };

    void Rebuild();
    void Place(const draw::Canvas& canvas);

    std::deque<Entry> queue_;
    UiObject layer_;
    bool stale_ = true;
    uint64_t changes_ = 0;
    std::optional<draw::Box> placedFor_;
};

}  // namespace spellspin::platform
