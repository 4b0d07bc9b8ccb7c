#include "platform/input/input_router.h"

#include "platform/input/hit_test.h"
#include "platform/scene/ui_object.h"

namespace spellspin::platform {

namespace {

// Gives the keyboard to one field of the list, or to none.
void Focus(const draw::DrawList& list, const UiObject* field) {
    for (const draw::Item& item : list.items) {
        if (item.object->input) {
            item.object->input->focused = item.object == field;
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
        case InputEvent::Kind::PointerDown: {
            const draw::DrawList& list = targets.CurrentDrawList();
            const draw::Item* hit = HitTest(list, list.canvas.CanvasX(event.x), list.canvas.CanvasY(event.y));
            downOn_ = hit != nullptr ? hit->object : nullptr;
            return;
        }
        case InputEvent::Kind::PointerUp:
            Release(event.x, event.y, targets);
            return;
        case InputEvent::Kind::Text:
            Type(event, targets.CurrentDrawList());
            return;
        case InputEvent::Kind::Key:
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
    } else if (event.key == Key::Backspace) {
        EraseLastCharacter(field->text);
    }
}

}  // namespace spellspin::platform
