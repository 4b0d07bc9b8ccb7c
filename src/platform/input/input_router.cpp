#include "platform/input/input_router.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "contracts/utf8.h"
#include "platform/input/hit_test.h"
#include "platform/input/typing.h"
#include "platform/scene/ui_object.h"

namespace spellspin::platform {

namespace {

// Gives the keyboard to one field of the list, or to none. A field that
// loses it drops what the input method was composing there: the method's
// next words go to wherever the keyboard went.
void Focus(const draw::DrawList& list, const UiObject* field) {
    for (const draw::Item& item : list.items) {
        if (InputField* input = item.object->input ? &*item.object->input : nullptr) {
            input->focused = item.object == field;
            if (!input->focused) {
                input->composition.clear();
            }
        }
    }
}

InputField* FocusedField(const draw::DrawList& list) {
    for (const draw::Item& item : list.items) {
        if (item.object->input && item.object->input->focused) {
            return &*item.object->input;
        }
    }
    return nullptr;
}

void EraseLastCharacter(std::string& text) { text.erase(contracts::utf8::LastCharacterStart(text)); }

}  // namespace

void InputRouter::Handle(const InputEvent& event, InputTargets& targets) {
    switch (event.kind) {
        case InputEvent::Kind::PointerDown:
            Press(event.x, event.y, targets);
            return;
        case InputEvent::Kind::PointerMove:
            Move(event.y, targets);
            return;
        case InputEvent::Kind::PointerUp:
            drag_.reset();
            Release(event.x, event.y, targets);
            return;
        case InputEvent::Kind::Wheel:
            Wheel(event, targets);
            return;
        case InputEvent::Kind::Text:
        case InputEvent::Kind::Composing:
            TypeIntoFocus(targets);
            Type(event, targets.CurrentDrawList());
            return;
        case InputEvent::Kind::Key:
            // While a composition is open the input method takes the keys
            // (Backspace edits it, Enter commits it, the arrows choose among
            // its words); the field and the screen see only the result.
            if (const InputField* field = FocusedField(targets.CurrentDrawList());
                field != nullptr && !field->composition.empty()) {
                return;
            }
            HandleKey(event.key, event.text, targets);
            return;
    }
}

// Text that comes while the keyboard walks the focus and no field takes the
// typing goes to the field with the focus, which takes the typing from then
// on; without keys, typing goes only to a field tapped.
bool InputRouter::TypeIntoFocus(InputTargets& targets) {
    const draw::DrawList& list = targets.CurrentDrawList();
    if (!focus_.ringShown() || FocusedField(list) != nullptr) {
        return false;
    }
    const draw::Item* current = focus_.Current(list, targets.Epoch());
    if (current == nullptr || !current->input || !current->object->input->interactable) {
        return false;
    }
    Focus(list, current->object);
    return true;
}

void InputRouter::HandleKey(Key key, const std::string& text, InputTargets& targets) {
    const draw::DrawList& list = targets.CurrentDrawList();
    const bool typing = FocusedField(list) != nullptr;
    switch (key) {
        case Key::Escape: targets.Back(); return;
        case Key::Tab:
        case Key::BackTab: {
            focus_.ShowRing(true);
            const draw::Item* next = focus_.Step(list, targets.Epoch(), key == Key::Tab ? 1 : -1);
            Focus(list, next != nullptr && next->input ? next->object : nullptr);
            return;
        }
        case Key::Up:
        case Key::Down:
        case Key::Left:
        case Key::Right: Arrow(key, targets); return;
        case Key::PageUp:
        case Key::PageDown:
        case Key::Home:
        case Key::End: ScrollKey(key, targets); return;
        case Key::Enter:
            // Enter ends the typing in a field; the focus stays on it.
            if (typing) {
                Focus(list, nullptr);
            } else {
                Activate(targets);
            }
            return;
        case Key::Space:
            // A field that takes typing has the space as text.
            if (!typing) {
                Activate(targets);
            }
            return;
        case Key::Letter:
            if (!typing && text.size() == 1) {
                focus_.ShowRing(true);
                // A letter on a field that has the focus but not yet the
                // typing starts the typing with it: its text input was not
                // on to bring the letter as text.
                if (TypeIntoFocus(targets)) {
                    Type(InputEvent::Typed(text), list);
                    return;
                }
                const draw::Item* found = focus_.TypeAhead(list, targets.Epoch(), text[0]);
                if (found != nullptr && found->input) {
                    Focus(list, found->object);
                }
            }
            return;
        case Key::Backspace: Type(InputEvent::Pressed(key), list); return;
    }
}

// The arrows move the focus by position. Within a scroll view the view
// moves a line first when nothing further that way is shown in it, so every
// row can be reached; with nothing that way at all, the up and down arrows
// scroll the view as they always have.
void InputRouter::Arrow(Key key, InputTargets& targets) {
    focus_.ShowRing(true);
    const Direction direction = key == Key::Up     ? Direction::Up
                                : key == Key::Down ? Direction::Down
                                : key == Key::Left ? Direction::Left
                                                   : Direction::Right;
    const draw::DrawList* list = &targets.CurrentDrawList();
    const bool vertical = direction == Direction::Up || direction == Direction::Down;
    const auto viewOf = [&targets, &list](const draw::Item* item) -> Scrollable* {
        if (item == nullptr) {
            return nullptr;
        }
        const auto point = TapPoint(*list, *item);
        return point ? targets.ScrollableAt(*list, point->first, point->second) : nullptr;
    };
    Scrollable* view = vertical ? viewOf(focus_.Current(*list, targets.Epoch())) : nullptr;
    const draw::Item* next = focus_.Nearest(*list, targets.Epoch(), direction);
    if (view != nullptr && viewOf(next) != view) {
        view->ScrollBy(direction == Direction::Up ? -view->LineStep() : view->LineStep());
        list = &targets.CurrentDrawList();
        next = focus_.Nearest(*list, targets.Epoch(), direction);
    }
    if (next == nullptr) {
        if (vertical) {
            ScrollKey(key, targets);
        }
        return;
    }
    focus_.Set(*list, next->object);
    Focus(*list, next->input ? next->object : nullptr);
}

// Enter and Space press the focused control as a tap would; a field takes
// the typing. With nothing to focus, Enter still answers a dialog.
void InputRouter::Activate(InputTargets& targets) {
    focus_.ShowRing(true);
    const draw::DrawList& list = targets.CurrentDrawList();
    const draw::Item* current = focus_.Current(list, targets.Epoch());
    const auto controls = KeyFocus::Controls(list);
    if (current == nullptr || std::find(controls.begin(), controls.end(), current) == controls.end()) {
        targets.Confirm();
        return;
    }
    if (current->input) {
        Focus(list, current->object);
    } else {
        targets.Tap(*current);
    }
}

void InputRouter::Press(float x, float y, InputTargets& targets) {
    focus_.ShowRing(false);
    const draw::DrawList& list = targets.HitList();
    const float cx = list.canvas.CanvasX(x);
    const float cy = list.canvas.CanvasY(y);
    const draw::Item* hit = HitTest(list, cx, cy);
    downOn_ = hit != nullptr ? hit->object : nullptr;
    drag_ = Drag{cx, cy, cy, targets.ScrollableAt(list, cx, cy) != nullptr, false};
}

// The view is found again under the point the drag began at on every move:
// the rows under the finger move with the drag, the view stays.
void InputRouter::Move(float y, InputTargets& targets) {
    if (!drag_ || !drag_->overScrollable) {
        return;
    }
    const draw::DrawList& list = targets.HitList();
    const float cy = list.canvas.CanvasY(y);
    if (!drag_->dragging) {
        if (std::abs(cy - drag_->downY) <= kDragSlop) {
            return;
        }
        drag_->dragging = true;
        downOn_ = nullptr;
    }
    if (Scrollable* view = targets.ScrollableAt(list, drag_->downX, drag_->downY)) {
        view->ScrollBy(drag_->lastY - cy);
    }
    drag_->lastY = cy;
}

void InputRouter::Wheel(const InputEvent& event, InputTargets& targets) {
    const draw::DrawList& list = targets.HitList();
    if (Scrollable* view = targets.ScrollableAt(list, list.canvas.CanvasX(event.x), list.canvas.CanvasY(event.y))) {
        view->ScrollBy(-event.notches * view->LineStep());
    }
}

bool InputRouter::ScrollKey(Key key, InputTargets& targets) {
    Scrollable* view = targets.KeyScrollable();
    if (view == nullptr) {
        return false;
    }
    constexpr float kWhole = std::numeric_limits<float>::infinity();
    switch (key) {
        case Key::Up: view->ScrollBy(-view->LineStep()); break;
        case Key::Down: view->ScrollBy(view->LineStep()); break;
        case Key::PageUp: view->ScrollBy(-view->PageStep()); break;
        case Key::PageDown: view->ScrollBy(view->PageStep()); break;
        case Key::Home: view->ScrollBy(-kWhole); break;
        default: view->ScrollBy(kWhole); break;
    }
    return true;
}

void InputRouter::Release(float x, float y, InputTargets& targets) {
    const UiObject* downOn = downOn_;
    downOn_ = nullptr;
    const draw::DrawList& list = targets.HitList();
    const draw::Item* hit = HitTest(list, list.canvas.CanvasX(x), list.canvas.CanvasY(y));
    if (hit == nullptr || hit->object != downOn) {
        Focus(list, nullptr);
        return;
    }
    focus_.Current(list, targets.Epoch());
    focus_.Set(list, hit->object);
    if (hit->object->input && hit->object->input->interactable) {
        Focus(list, hit->object);
        return;
    }
    Focus(list, nullptr);
    if (hit->button) {
        targets.Tap(*hit);
    }
}

void InputRouter::Type(const InputEvent& event, const draw::DrawList& list) {
    InputField* field = FocusedField(list);
    if (field == nullptr || !field->interactable) {
        return;
    }
    if (event.kind == InputEvent::Kind::Text) {
        TypeInto(*field, event.text);
        field->composition.clear();
    } else if (event.kind == InputEvent::Kind::Composing) {
        field->composition = event.text;
    } else if (event.key == Key::Backspace) {
        EraseLastCharacter(field->text);
    }
}

}  // namespace spellspin::platform
