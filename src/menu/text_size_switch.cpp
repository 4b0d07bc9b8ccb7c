/*
 * Lets the player step the text size and keeps two labels in line with it. The settings store
 * holds the real size and language, while this object remembers only what it last showed. Next
 * writes the store and Update watches it, and both redraw through Show.
 */
#include "menu/text_size_switch.h"

#include "contracts/settings_keys.h"
#include "menu/rules/text_size_texts.h"
#include "platform/draw/text_size.h"
#include "platform/scene/ui_access.h"
#include "platform/store/settings_store.h"

namespace spellspin::menu {

namespace keys = contracts::keys;

TextSizeSwitch::TextSizeSwitch(platform::UiObject& object, platform::Screen& screen) : Behaviour(object, screen) {
    fields().Add("text", &text);
    fields().Add("caption", &caption);
    AddOperation("NextTextSize", [this] { Next(); });
}

void TextSizeSwitch::Load() {
    valueText_ = &Require(text);
    captionText_ = &Require(caption);
    Show();
}

void TextSizeSwitch::Update() {
    // Comparing with what was last shown means the labels are rewritten only after a change,
    // though this check reads the store each time.
    if (store().GetInt(keys::kLang) != shownLang_ || platform::draw::StoredTextSize(store()) != shownSize_) {
        Show();
    }
}

void TextSizeSwitch::Next() {
    store().SetInt(keys::kTextSize, platform::draw::NextTextSize(platform::draw::StoredTextSize(store())));
    Show();
}

void TextSizeSwitch::Show() {
    shownLang_ = store().GetInt(keys::kLang);
    shownSize_ = platform::draw::StoredTextSize(store());
    platform::SetText(*valueText_, TextSizeValue(shownSize_, shownLang_));
    platform::SetText(*captionText_, TextSizeCaption(shownLang_));
}

}  // namespace spellspin::menu
