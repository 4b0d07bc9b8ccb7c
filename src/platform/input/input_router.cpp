#include "platform/input/input_router.h"

#include <cmath>
#include <limits>

#include "platform/input/hit_test.h"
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

void EraseLastCharacter(std::string& text) {
    std::size_t end = text.size();
    while (end > 0) {
        --end;
        // Continuation bytes of UTF-8 are 10xxxxxx.
        if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80) {
            break;
        }
    }
    text.erase(end);
}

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
            if (ScrollKey(event.key, targets)) {
                return;
            }
            if (event.key == Key::Escape) {
                targets.Back();
            } else if (event.key == Key::Enter) {
                if (!targets.Confirm()) {
                    Focus(targets.CurrentDrawList(), nullptr);
                }
            } else {
                Type(event, targets.CurrentDrawList());
            }
            return;
    }
}

void InputRouter::Press(float x, float y, InputTargets& targets) {
    const draw::DrawList& list = targets.CurrentDrawList();
    const float cx = list.canvas.CanvasX(x);
    const float cy = list.canvas.CanvasY(y);
    const draw::Item* hit = HitTest(list, cx, cy);
    downOn_ = hit != nullptr ? hit->object : nullptr;
    drag_ = Drag{cx, cy, cy, targets.ScrollableAt(cx, cy) != nullptr, false};
}

// The view is found again under the point the drag began at on every move:
// the rows under the finger move with the drag, the view stays.
void InputRouter::Move(float y, InputTargets& targets) {
    if (!drag_ || !drag_->overScrollable) {
        return;
    }
    const float cy = targets.CurrentDrawList().canvas.CanvasY(y);
    if (!drag_->dragging) {
        if (std::abs(cy - drag_->downY) <= kDragSlop) {
            return;
        }
        drag_->dragging = true;
        downOn_ = nullptr;
    }
    if (Scrollable* view = targets.ScrollableAt(drag_->downX, drag_->downY)) {
        view->ScrollBy(drag_->lastY - cy);
    }
    drag_->lastY = cy;
}

void InputRouter::Wheel(const InputEvent& event, InputTargets& targets) {
    const draw::DrawList& list = targets.CurrentDrawList();
    if (Scrollable* view = targets.ScrollableAt(list.canvas.CanvasX(event.x), list.canvas.CanvasY(event.y))) {
        view->ScrollBy(-event.notches * view->LineStep());
    }
}

bool InputRouter::ScrollKey(Key key, InputTargets& targets) {
    if (key != Key::Up && key != Key::Down && key != Key::PageUp && key != Key::PageDown && key != Key::Home &&
        key != Key::End) {
        return false;
    }
    Scrollable* view = targets.KeyScrollable();
    if (view == nullptr) {
        return true;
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
    const draw::DrawList& list = targets.CurrentDrawList();
    const draw::Item* hit = HitTest(list, list.canvas.CanvasX(x), list.canvas.CanvasY(y));
    if (hit == nullptr || hit->object != downOn) {
        Focus(list, nullptr);
        return;
    }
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
        field->text += event.text;
        field->composition.clear();
    } else if (event.kind == InputEvent::Kind::Composing) {
        field->composition = event.text;
    } else if (event.key == Key::Backspace) {
        EraseLastCharacter(field->text);
    }
}

}  // namespace spellspin::platform
