/*
 * Queues dialogs and shows the front one as a small tree of UI objects. Show, ChooseAt and
 * CancelOwner change the queue and mark the tree stale; the next call of Layer rebuilds it from
 * the front dialog. Layer also places the parts again after a rebuild or when the canvas bounds
 * change. Choices by label and by press both end in ChooseAt, which closes the dialog and runs its
 * callback.
 */
#include "platform/dialogs/dialogs.h"

#include <algorithm>

#include "platform/draw/field_look.h"

namespace spellspin::platform {

namespace {

constexpr const char* kShade = "dialog_shade";
constexpr const char* kPanel = "dialog_panel";
constexpr const char* kTitle = "dialog_title";
constexpr const char* kMessage = "dialog_message";
constexpr const char* kButtonPrefix = "dialog_button_";
constexpr const char* kChoose = "choose";

// Sizes on the canvas: the panel keeps a margin on the narrow side.
constexpr float kPanelWidth = 900.0f;
constexpr float kPanelHeight = 720.0f;
constexpr float kMargin = 90.0f;
constexpr float kButtonHeight = 150.0f;
constexpr float kButtonGap = 40.0f;

UiObject& AddLabel(UiObject& parent, std::string name, std::string text, float size, bool wrap) {
    UiObject& o = parent.AddChild(std::make_unique<UiObject>(std::move(name)));
    o.label = Label{std::move(text), draw::kInk, size, Align::Center, wrap};
    return o;
}

}  // namespace

Dialogs::Dialogs() : layer_("__dialogs__") {}

void Dialogs::Show(const OperationTarget& owner, Dialog dialog) {
    if (dialog.buttons.empty()) {
        // Gives the player a way to close the dialog; Place also divides by the number of buttons,
        // so there must be at least one.
        dialog.buttons.push_back({"OK", nullptr});
    }
    // changes_ counts changes of the front dialog, so one that queues behind another adds nothing.
    changes_ += queue_.empty() ? 1 : 0;
    // The owner is kept by address and only compared in CancelOwner. Until that is called, the
    // owner's callbacks can still run.
    queue_.push_back({&owner, std::move(dialog)});
    stale_ = true;
}

std::optional<std::string> Dialogs::Choose(std::string_view label) {
    if (!IsOpen()) {
        return "no dialog is open";
    }
    const auto& buttons = queue_.front().dialog.buttons;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // With two buttons of the same label, the first is chosen.
        if (buttons[i].label == label) {
            ChooseAt(i);
            return std::nullopt;
        }
    }
    return "the dialog has no button \"" + std::string(label) + "\"";
}

void Dialogs::ChooseAt(std::size_t index) {
    if (!IsOpen() || index >= queue_.front().dialog.buttons.size()) {
        return;
    }
    // The dialog closes before its callback runs, so the callback may show
    // the next one.
    std::function<void()> callback = std::move(queue_.front().dialog.buttons[index].onChoose);
    // This destroys the dialog, which is why the callback was moved out first.
    queue_.pop_front();
    ++changes_;
    stale_ = true;
    if (callback) {
        callback();
    }
}

void Dialogs::Press(const UiObject& object) {
    const std::string& name = object.name();
    // Searching back from position 0 can match only at the start, so this is a prefix test. The
    // shade's name fails it, and a press there does nothing.
    if (name.rfind(kButtonPrefix, 0) == 0) {
        ChooseAt(static_cast<std::size_t>(name.back() - '1'));
    }
}

// Drops the owner's dialogs, shown or waiting, without running their callbacks. The front's owner
// is read before the erase, which may destroy that entry. changes_ rises by one if the front went,
// however many others went with it.
void Dialogs::CancelOwner(const OperationTarget& owner) {
    const Entry* front = queue_.empty() ? nullptr : &queue_.front();
    const OperationTarget* frontOwner = front != nullptr ? front->owner : nullptr;
    const auto before = queue_.size();
    std::erase_if(queue_, [&](const Entry& e) { return e.owner == &owner; });
    stale_ = stale_ || queue_.size() != before;
    changes_ += frontOwner == &owner ? 1 : 0;
}

UiObject& Dialogs::Layer(const draw::Canvas& canvas) {
    if (stale_) {
        Rebuild();
        // The rebuilt objects have no rects yet, so Place must run even if the canvas is
        // unchanged.
        placedFor_.reset();
    }
    if (IsOpen() && placedFor_ != canvas.bounds()) {
        Place(canvas);
    }
    return layer_;
}

void Dialogs::Rebuild() {
    stale_ = false;
    while (!layer_.children().empty()) {
        layer_.RemoveChild(*layer_.children().back());
    }
    if (!IsOpen()) {
        return;
    }
    const Dialog& d = queue_.front().dialog;
    // The shade is a button that does nothing, so it takes every tap that
    // misses the panel and nothing under the dialog can be pressed.
    UiObject& shade = layer_.AddChild(std::make_unique<UiObject>(kShade));
    shade.image = Image{"dialogShade", Color{0.0f, 0.0f, 0.0f, 0.5f}};
    shade.button = Button{kShade, false};
    shade.bleeds = true;  // the whole window darkens, not the canvas alone
    UiObject& panel = layer_.AddChild(std::make_unique<UiObject>(kPanel));
    panel.image = Image{"dialogPanel", kWhite};
    panel.covers = true;  // over the shade
    // Place finds the parts by position: the title is 0, the message 1 and the buttons start at 2.
    // Keep this order, and the shade before the panel, in step with it.
    AddLabel(panel, kTitle, d.title, 64.0f, true);
    AddLabel(panel, kMessage, d.message, 44.0f, true);
    for (std::size_t i = 0; i < d.buttons.size(); ++i) {
        const std::string name = kButtonPrefix + std::to_string(i + 1);
        UiObject& button = panel.AddChild(std::make_unique<UiObject>(name));
        button.image = Image{"dialogButton", kWhite};
        button.button = Button{kChoose};
        AddLabel(button, name + "_text", d.buttons[i].label, 48.0f, false);
    }
}

// Needs the tree Rebuild makes for an open dialog, as it indexes the children unchecked.
void Dialogs::Place(const draw::Canvas& canvas) {
    placedFor_ = canvas.bounds();
    UiObject& shade = *layer_.children()[0];
    shade.rect = {canvas.width / 2.0f, canvas.height / 2.0f, 0.0f, canvas.width, canvas.height};
    UiObject& panel = *layer_.children()[1];
    // A canvas 1080 wide gives min(900, 1080 - 180) = 900; a narrower one shrinks the panel.
    const float width = std::min(kPanelWidth, canvas.width - 2.0f * kMargin);
    panel.rect = {canvas.width / 2.0f, canvas.height / 2.0f, 0.0f, width, kPanelHeight};
    // Half a margin on each side: 900 - 90 = 810.
    const float inner = width - 2.0f * kMargin / 2.0f;
    const auto& parts = panel.children();
    parts[0]->rect = {0.0f, -kPanelHeight / 2.0f + 100.0f, 0.0f, inner, 120.0f};
    parts[1]->rect = {0.0f, -30.0f, 0.0f, inner, 300.0f};
    const std::size_t buttons = parts.size() - 2;
    // The buttons share the inner width less the gaps: two get (810 - 40) / 2 = 385 each, centred
    // at -212.5 and 212.5.
    const float buttonWidth = (inner - kButtonGap * static_cast<float>(buttons - 1)) / static_cast<float>(buttons);
    for (std::size_t i = 0; i < buttons; ++i) {
        const float x = -inner / 2.0f + buttonWidth / 2.0f + static_cast<float>(i) * (buttonWidth + kButtonGap);
        UiObject& button = *parts[2 + i];
        // Centred at 360 - 75 - 50 = 235, which leaves 50 between the button and the panel's edge.
        button.rect = {x, kPanelHeight / 2.0f - kButtonHeight / 2.0f - 50.0f, 0.0f, buttonWidth, kButtonHeight};
        button.children()[0]->rect = {0.0f, 0.0f, 0.0f, buttonWidth, kButtonHeight};
    }
}

}  // namespace spellspin::platform
