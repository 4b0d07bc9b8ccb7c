/*
 * Turns a JSON layout into objects and behaviours inside a Screen. Build walks the "objects" list;
 * AddObject creates each object under its parent, reads its parts, then recurses into its children
 * and attaches its behaviours. Button operations are checked last, once every behaviour exists.
 * Each value passes a key check and a type check on the way, and the first mistake ends the build
 * with a LoadError, which leaves the screen with the objects and behaviours added up to then.
 */
#include "platform/screens/layout_loader.h"

#include <algorithm>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/screens/behaviour_registry.h"
#include "platform/screens/field_table.h"
#include "platform/screens/load_error.h"
#include "platform/screens/screen.h"

namespace spellspin::platform {

namespace {

using nlohmann::json;

// One Builder serves one Build call: buttons_ gathers up during the walk and is not cleared
// afterwards.
class Builder {
public:
    Builder(Screen& screen, const BehaviourRegistry& registry) : screen_(screen), registry_(registry) {}

    void Build(const json& doc) {
        if (!doc.is_object()) {
            Fail("", "the layout must be a JSON object");
        }
        // Keys are checked before any object is added, so a misspelt top-level key is reported
        // instead of giving an empty screen.
        CheckKeys(doc, "", {"objects"});
        for (const json& child : Array(doc, "objects", "")) {
            AddObject(child, screen_.root());
        }
        ResolveButtons();
    }

private:
    // An empty object name leaves that part out. With the file a.json, object "Play" and reason
    // "needs x" the message is: a.json: object "Play": needs x. Without an object it is: a.json:
    // needs x.
    [[noreturn]] void Fail(const std::string& object, const std::string& reason) const {
        std::string where = object.empty() ? "" : " object \"" + object + "\":";
        throw LoadError(screen_.file() + ":" + where + " " + reason);
    }

    void CheckKeys(const json& node, const std::string& object, std::initializer_list<std::string_view> allowed) const {
        for (const auto& [key, value] : node.items()) {
            if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
                Fail(object, "unknown key \"" + key + "\"");
            }
        }
    }

    // Returns a reference, so an absent key is answered with a static empty list that outlives the
    // call; callers can loop over the result without a test of their own.
    const json& Array(const json& node, const char* key, const std::string& object) const {
        static const json empty = json::array();
        // The contains test has to come first: on a const json, operator[] with a missing key is
        // undefined behaviour. Get follows the same order.
        if (!node.contains(key)) {
            return empty;
        }
        if (!node[key].is_array()) {
            Fail(object, std::string("\"") + key + "\" must be a list");
        }
        return node[key];
    }

    // The JSON library converts between numbers and flags on its own (2.5 to
    // 2, true to 1), so each type is checked exactly before it is read.
    template <typename T>
    static bool HasType(const json& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value.is_boolean();
        } else if constexpr (std::is_same_v<T, int32_t>) {
            // A number written as 2.0 is refused here because JSON parsing makes it a
            // floating-point value, even though it is whole.
            return FitsInt32(value);
        } else if constexpr (std::is_same_v<T, float>) {
            // Integers are welcome for a float, so a label's "size": 48 reads as 48.0.
            return value.is_number();
        } else {
            // Stops the build of the program if Get is used with a type that has no check above.
            static_assert(std::is_same_v<T, std::string>);
            return value.is_string();
        }
    }

    // The fallback stands in only for an absent key. A key that is present with null or another
    // type fails, so a mistake in the layout is not hidden behind the default.
    template <typename T>
    T Get(const json& node, const char* key, T fallback, const std::string& object) const {
        if (!node.contains(key)) {
            return fallback;
        }
        if (!HasType<T>(node[key])) {
            Fail(object, std::string("\"") + key + "\" has the wrong type");
        }
        return node[key].get<T>();
    }

    // Both bounds are inclusive. The key must be present, since at() would otherwise throw the
    // JSON library's own exception instead of a LoadError; the callers test for it first.
    std::vector<float> Numbers(const json& node, const char* key, std::size_t minCount, std::size_t maxCount,
                               const std::string& object) const {
        const json& list = node.at(key);
        if (!list.is_array() || list.size() < minCount || list.size() > maxCount) {
            Fail(object, std::string("\"") + key + "\" needs " + std::to_string(minCount) + " to " +
                             std::to_string(maxCount) + " numbers");
        }
        std::vector<float> out;
        for (const json& n : list) {
            if (!n.is_number()) {
                Fail(object, std::string("\"") + key + "\" needs numbers");
            }
            out.push_back(n.get<float>());
        }
        return out;
    }

    // An optional [a, b]; the fields keep their defaults when it is absent.
    void ReadPair(const json& node, const char* key, float& a, float& b, const std::string& object) const {
        if (!node.contains(key)) {
            return;
        }
        // Asking for 2 to 2 numbers makes the two indexes below valid.
        auto pair = Numbers(node, key, 2, 2, object);
        a = pair[0];
        b = pair[1];
    }

    // [x, y, width, height] or [x, y, width, height, z].
    Rect ReadRect(const json& node, const char* key, const std::string& object) const {
        auto r = Numbers(node, key, 4, 5, object);
        // Rect takes z in third place, while the layout gives it last: [10, 20, 300, 80, 5]
        // becomes {10, 20, 5, 300, 80}, and without the 5 the third value is 0.
        return {r[0], r[1], r.size() == 5 ? r[4] : 0.0f, r[2], r[3]};
    }

    Color ReadColor(const json& node, const std::string& object) const {
        if (!node.contains("color")) {
            return kWhite;
        }
        auto c = Numbers(node, "color", 3, 4, object);
        // Three numbers get a fourth of 1: [1, 0.5, 0] becomes {1, 0.5, 0, 1}.
        return {c[0], c[1], c[2], c.size() == 4 ? c[3] : 1.0f};
    }

    void AddObject(const json& node, UiObject& parent) {
        if (!node.is_object() || !node.contains("name") || !node["name"].is_string()) {
            // The child has no usable name to report, so the message names its parent; for a
            // top-level object that is the screen's "__root__".
            Fail(parent.name(), "a child object needs a \"name\"");
        }
        const std::string name = node["name"].get<std::string>();
        // This list has to stay in step with the keys read below and in ReadComponents: a key that
        // is read but not listed here is refused before it can be used.
        CheckKeys(node, name,
                  {"name", "tag", "active", "rect", "landscape", "mask", "covers", "bleed", "label", "image", "button", "input",
                   "grid", "renderer", "audio", "behaviours", "children"});
        UiObject& object = parent.AddChild(std::make_unique<UiObject>(name));
        object.SetTag(Get<std::string>(node, "tag", "", name));
        object.SetActive(Get<bool>(node, "active", true, name));
        object.masksChildren = Get<bool>(node, "mask", false, name);
        object.covers = Get<bool>(node, "covers", false, name);
        object.bleeds = Get<bool>(node, "bleed", false, name);
        if (node.contains("rect")) {
            object.rect = ReadRect(node, "rect", name);
        }
        if (node.contains("landscape")) {
            // The plain "rect" doubles as the portrait rectangle, so it has to be read before this
            // line. Without a "rect", portrait keeps the object's default rectangle.
            object.oriented = UiObject::OrientedRects{object.rect, ReadRect(node, "landscape", name)};
        }
        ReadComponents(node, object);
        // Children come before the object's own behaviours, so a child's behaviours are attached
        // first. The screen loads, starts and updates in order of attachment: with a panel holding
        // a row, the row's behaviours run before the panel's.
        for (const json& child : Array(node, "children", name)) {
            AddObject(child, object);
        }
        for (const json& entry : Array(node, "behaviours", name)) {
            AddBehaviour(entry, object);
        }
    }

    // Each part is optional, and an absent key leaves the object without that part. Each part also
    // has its own key list, so a key that belongs to one part is refused in another.
    void ReadComponents(const json& node, UiObject& object) {
        const std::string& name = object.name();
        if (node.contains("label")) {
            const json& l = node["label"];
            CheckKeys(l, name, {"text", "color", "size", "align", "wrap"});
            Label label;
            label.text = Get<std::string>(l, "text", "", name);
            label.color = ReadColor(l, name);
            label.size = Get<float>(l, "size", 48.0f, name);
            label.wrap = Get<bool>(l, "wrap", false, name);
            const auto align = Get<std::string>(l, "align", "center", name);
            if (align == "left") {
                label.align = Align::Left;
            } else if (align == "right") {
                // "center" needs no branch that assigns: it passes the test below and leaves the
                // Label with its own default alignment.
                label.align = Align::Right;
            } else if (align != "center") {
                Fail(name, "unknown alignment \"" + align + "\"");
            }
            object.label = label;
        }
        if (node.contains("image")) {
            const json& i = node["image"];
            CheckKeys(i, name, {"sprite", "color"});
            object.image = Image{Get<std::string>(i, "sprite", "", name), ReadColor(i, name)};
        }
        if (node.contains("button")) {
            const json& b = node["button"];
            CheckKeys(b, name, {"operation", "interactable", "enabled", "startsFocus"});
            object.button = Button{Get<std::string>(b, "operation", "", name), Get<bool>(b, "interactable", true, name),
                                   Get<bool>(b, "enabled", true, name), Get<bool>(b, "startsFocus", true, name)};
            // Catches an absent "operation" as well as an empty one, since the fallback above is
            // the empty string.
            if (object.button->operation.empty()) {
                Fail(name, "a button needs an \"operation\"");
            }
            // Only noted for now: the behaviour that answers may belong to an object that has not
            // been read yet.
            buttons_.push_back(&object);
        }
        if (node.contains("input")) {
            const json& i = node["input"];
            CheckKeys(i, name, {"text", "placeholder", "password", "maxCharacters"});
            object.input = InputField{Get<std::string>(i, "text", "", name), Get<std::string>(i, "placeholder", "", name),
                                      false, Get<bool>(i, "password", false, name)};
            object.input->maxCharacters = Get<int32_t>(i, "maxCharacters", 0, name);
            // FitsInt32 lets negative numbers through, so the range needs this test of its own; 0
            // passes.
            if (object.input->maxCharacters < 0) {
                Fail(name, "an input's maxCharacters is a count, 0 for no limit");
            }
        }
        if (node.contains("grid")) {
            const json& g = node["grid"];
            CheckKeys(g, name, {"columns", "cell", "spacing"});
            GridLayout grid;
            grid.columns = Get<int32_t>(g, "columns", 1, name);
            // Rejects 0 and negative counts; an absent "columns" gives 1 and passes.
            if (grid.columns < 1) {
                Fail(name, "a grid needs at least one column");
            }
            ReadPair(g, "cell", grid.cellWidth, grid.cellHeight, name);
            ReadPair(g, "spacing", grid.spacingX, grid.spacingY, name);
            object.grid = grid;
        }
        if (node.contains("renderer")) {
            const json& r = node["renderer"];
            CheckKeys(r, name, {"material", "offset"});
            Renderer renderer{Get<std::string>(r, "material", "", name), 0.0f, 0.0f};
            ReadPair(r, "offset", renderer.offsetX, renderer.offsetY, name);
            object.renderer = renderer;
        }
        if (node.contains("audio")) {
            const json& a = node["audio"];
            CheckKeys(a, name, {"clip"});
            object.audio = AudioSource{Get<std::string>(a, "clip", "", name)};
        }
    }

    // An entry is a type name or {"type": …, "fields": {…}}.
    void AddBehaviour(const json& entry, UiObject& object) {
        const std::string& name = object.name();
        std::string type;
        // Points into the layout document, which outlives this call; null means that the entry
        // sets no fields.
        const json* fields = nullptr;
        if (entry.is_string()) {
            type = entry.get<std::string>();
        } else if (entry.is_object() && entry.contains("type") && entry["type"].is_string()) {
            CheckKeys(entry, name, {"type", "fields"});
            type = entry["type"].get<std::string>();
            if (entry.contains("fields")) {
                fields = &entry["fields"];
            }
        } else {
            Fail(name, "a behaviour is a type name or {\"type\": …, \"fields\": {…}}");
        }
        // Create makes the behaviour for this object and screen but does not attach it; an unknown
        // type name gives null.
        auto behaviour = registry_.Create(type, object, screen_);
        if (!behaviour) {
            Fail(name, "unknown behaviour \"" + type + "\"");
        }
        if (fields != nullptr) {
            if (!fields->is_object()) {
                Fail(name, "\"fields\" of " + type + " must be an object");
            }
            for (const auto& [field, value] : fields->items()) {
                // Set returns a text only on failure, so entering this branch means the value was
                // refused. Fields set earlier in the loop are discarded with the behaviour,
                // because it is not attached until all of them are accepted.
                if (auto error = behaviour->fields().Set(field, value)) {
                    Fail(name, type + ": " + *error);
                }
            }
        }
        screen_.Attach(std::move(behaviour));
    }

    // Uses the same lookup as Screen::Press, so an operation accepted here is one that a press
    // would find at this point. The behaviour found is not kept: Press looks it up again each
    // time, as behaviours can be added or removed later.
    void ResolveButtons() const {
        for (UiObject* object : buttons_) {
            if (screen_.ResolveOperation(*object, object->button->operation) == nullptr) {
                Fail(object->name(), "unknown operation \"" + object->button->operation + "\"");
            }
        }
    }

    Screen& screen_;
    const BehaviourRegistry& registry_;
    std::vector<UiObject*> buttons_;
};

}  // namespace

// Entry for a document that is already parsed; it is only read, so the same document can build
// several screens.
void BuildParsedLayout(const nlohmann::json& doc, Screen& screen, const BehaviourRegistry& registry) {
    Builder(screen, registry).Build(doc);
}

void BuildLayout(std::string_view text, Screen& screen, const BehaviourRegistry& registry) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        // Translated so that callers see a syntax error as the same LoadError type that Fail
        // throws.
        throw LoadError(screen.file() + ": not valid JSON: " + e.what());
    }
    BuildParsedLayout(doc, screen, registry);
}

}  // namespace spellspin::platform
