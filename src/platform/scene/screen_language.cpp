/*
 * Walks an object tree and swaps each label or placeholder that is a known screen word for its
 * form in the given language, finding the word by the text currently shown.
 */
#include "platform/scene/screen_language.h"

#include <string>

#include "contracts/screen_words.h"

namespace spellspin::platform {

namespace {

void Translate(std::string& text, int32_t lang) {
    if (const contracts::ScreenWords* words = contracts::ScreenWordsOf(text)) {
        text = std::string(contracts::Translated(words->en, lang));
    }
}

}  // namespace

void ShowInLanguage(UiObject& root, int32_t lang) {
    ForEachObject(root, [lang](UiObject& object) {
        if (object.tag() == kPlayerTextTag) {
            // This skips the tagged object alone: the walk still goes on to its children, which
            // need the tag themselves to be left as they are.
            return;
        }
        if (object.label) {
            Translate(object.label->text, lang);
        }
        if (object.input) {
            Translate(object.input->placeholder, lang);
        }
    });
}

}  // namespace spellspin::platform
