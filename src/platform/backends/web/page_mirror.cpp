/*
 * Describes the draw list as JSON for the page's accessible elements, and passes spoken lines to
 * the page. Update runs Describe on each call but sends the result only when it differs from the
 * last one sent. Describe puts the controls first and the loose texts after them, taking a name
 * from NameFromObject when a control has no text. Speak stands apart and keeps no state.
 */
#include "platform/backends/web/page_mirror.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "platform/input/key_focus.h"
#include "platform/scene/ui_object.h"

namespace spellspin::platform::web {

namespace {

EM_JS(void, spellspin_mirror, (const char* json), { SpellSpinPage.mirror(JSON.parse(UTF8ToString(json))); });
EM_JS(void, spellspin_language, (const char* code), { document.documentElement.lang = UTF8ToString(code); });

// Climbs from the object itself through its parents. A text under a control is left out of the
// loose texts, as it would otherwise be listed beside the control it belongs to.
bool InsideControl(const UiObject* o, const std::vector<const draw::Item*>& controls) {
    for (; o != nullptr; o = o->parent()) {
        if (std::any_of(controls.begin(), controls.end(), [o](const draw::Item* c) { return c->object == o; })) {
            return true;
        }
    }
    return false;
}

nlohmann::json Part(const char* kind, std::string name, const draw::Item& item) {
    const draw::Box& b = item.window;
    return {{"kind", kind}, {"name", std::move(name)}, {"id", item.object->name()},
            {"box", {b.left, b.top, b.width, b.height}}};
}

EM_JS(void, spellspin_say, (const char* text, int urgent), { SpellSpinPage.say(UTF8ToString(text), urgent !== 0); });

}  // namespace

void Speak(const std::vector<Announcements::Line>& lines) {
    for (const bool urgent : {false, true}) {
        std::string said;
        for (const Announcements::Line& line : lines) {
            if (line.urgent == urgent) {
                // Lines are joined into one call: "Hello" and "Your turn" are said as "Hello. Your
                // turn".
                said += (said.empty() ? "" : ". ") + line.text;
            }
        }
        if (!said.empty()) {
            spellspin_say(said.c_str(), urgent ? 1 : 0);
        }
    }
}

std::string PageMirror::NameFromObject(std::string_view objectName) {
    // The words of a camel-case name, less those that say what kind of
    // object it is.
    static constexpr std::array<std::string_view, 7> kKinds = {"button", "btn", "image", "img", "object", "obj", "sprite"};
    // Begins with one empty word so that back() is valid from the first letter. "HomeButton"
    // splits into an empty word, "home" and "button"; the first and last are passed over below,
    // which leaves "home".
    std::vector<std::string> words(1);
    for (const char c : objectName) {
        if ((c >= 'A' && c <= 'Z') || c == '_') {
            words.emplace_back();
        }
        if (c != '_') {
            words.back() += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        }
    }
    std::string name;
    for (const std::string& word : words) {
        if (word.empty() || std::find(kKinds.begin(), kKinds.end(), word) != kKinds.end()) {
            continue;
        }
        name += (name.empty() ? "" : " ") + word;
    }
    // A name made only of kind words, such as "imageButton", would come out empty, so the object's
    // name is used as it stands.
    return name.empty() ? std::string(objectName) : name;
}

std::string PageMirror::Describe(const draw::DrawList& list) {
    const auto controls = KeyFocus::ReaderControls(list);
    const draw::Item* focused = list.focused ? &list.items[*list.focused] : nullptr;
    nlohmann::json parts = nlohmann::json::array();
    for (const draw::Item* control : controls) {
        std::string name = KeyFocus::TextOf(*control->object);
        if (name.empty()) {
            name = NameFromObject(control->object->name());
        }
        nlohmann::json part = Part(control->input ? "field" : "button", std::move(name), *control);
        // Compares addresses, not contents: the controls point at the list's own items.
        if (control == focused) {
            part["focused"] = true;
        }
        if (control->object->button && control->object->button->chosen) {
            part["chosen"] = *control->object->button->chosen;
        }
        if (!KeyFocus::Pressable(*control)) {
            part["disabled"] = true;
        }
        parts.push_back(std::move(part));
    }
    // Loose texts are taken only from the layer of the first control, or from the screen layer
    // when there are no controls.
    const draw::Layer top = controls.empty() ? draw::Layer::Screen : controls.front()->layer;
    for (const draw::Item& item : list.items) {
        if (item.layer == top && item.label && !item.label->text.empty() && item.label->color.a > 0.0f &&
            !InsideControl(item.object, controls)) {
            parts.push_back(Part("text", item.label->text, item));
        }
    }
    return parts.dump();
}

void PageMirror::Update(const draw::DrawList& list, std::string_view language) {
    if (language != language_) {
        // The view is copied into a string first, because c_str() needs a terminator that a view
        // does not promise.
        language_ = language;
        spellspin_language(language_.c_str());
    }
    std::string described = Describe(list);
    if (described != sent_) {
        sent_ = std::move(described);
        spellspin_mirror(sent_.c_str());
    }
}

}  // namespace spellspin::platform::web
