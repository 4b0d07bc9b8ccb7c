/*
 * Registers the verbs that look into the scene: an object's text, colour, sprite or box, a field
 * of a behaviour, and a dump of a whole tree. The queries find their object by name through Object
 * and throw a DriverError when it lacks the part asked for. The verbs field and dump take a
 * varying number of arguments, so they go into verbs_ directly, check the count themselves and
 * return their own errors in the Outcome.
 */
#include "app/script/script_driver.h"

#include "app/script/driver_text.h"
#include "app/script/tokenizer.h"
#include "platform/draw/draw_list_builder.h"
#include "platform/scene/ui_access.h"
#include "platform/screens/field_table.h"
#include "platform/screens/screen.h"

namespace spellspin::app {

using platform::UiObject;

namespace {

// Adds only the parts the object has: a hidden Play at depth 1 whose button runs Start gives "
// Play (hidden) button=Start". The hidden mark follows activeSelf, while the active verb asks
// ActiveInHierarchy, so the two need not agree.
std::string DumpLine(const UiObject& o, int depth) {
    std::string line(static_cast<std::size_t>(depth) * 2, ' ');
    line += o.name();
    if (!o.tag().empty()) {
        line += " #" + o.tag();
    }
    if (!o.activeSelf()) {
        line += " (hidden)";
    }
    if (o.label) {
        line += " text=\"" + EscapeForOutput(o.label->text) + "\"";
    }
    if (o.image && !o.image->sprite.empty()) {
        line += " sprite=" + o.image->sprite;
    }
    if (o.button) {
        line += " button=" + o.button->operation;
    }
    // A tile part way through its turn.
    if (o.rotationY != 0.0f) {
        // The cast cuts toward zero: 89.7 prints as 89, and 0.4 as 0, which still tells a turned
        // tile from one that has no such mark.
        line += " turned=" + std::to_string(static_cast<int>(o.rotationY));
    }
    return line;
}

// A parent comes before its children, and they follow in their stored order one level deeper, so
// the indent alone shows the tree.
void Dump(const UiObject& o, int depth, std::vector<std::string>& out) {
    out.push_back(DumpLine(o, depth));
    for (const auto& child : o.children()) {
        Dump(*child, depth + 1, out);
    }
}
}  // namespace

void ScriptDriver::RegisterObjectVerbs() {
    Query("text", 1, [this](const Args& a) {
        UiObject& o = Object(a[0]);
        // A label goes before an input field: an object with both answers with the label's text.
        if (o.label) {
            return o.label->text;
        }
        if (o.input) {
            return o.input->text;
        }
        throw DriverError{"\"" + a[0] + "\" has no text"};
    });
    Query("active", 1, [this](const Args& a) { return std::string(Object(a[0]).ActiveInHierarchy() ? "1" : "0"); });
    Query("color", 1, [this](const Args& a) {
        UiObject& o = Object(a[0]);
        if (o.image) {
            return FormatColor(o.image->color);
        }
        if (o.label) {
            return FormatColor(o.label->color);
        }
        throw DriverError{"\"" + a[0] + "\" has no colour"};
    });
    Query("sprite", 1, [this](const Args& a) {
        UiObject& o = Object(a[0]);
        if (!o.image) {
            throw DriverError{"\"" + a[0] + "\" has no image"};
        }
        return o.image->sprite;
    });
    Query("material", 1, [this](const Args& a) {
        UiObject& o = Object(a[0]);
        if (!o.renderer) {
            throw DriverError{"\"" + a[0] + "\" has no renderer"};
        }
        return o.renderer->material;
    });
    Query("interactable", 1, [this](const Args& a) {
        UiObject& o = Object(a[0]);
        // An input field's own flag counts only when the object has no button; otherwise the
        // button decides.
        if (o.input && !o.button) {
            return std::string(o.input->interactable ? "1" : "0");
        }
        if (!o.button) {
            throw DriverError{"\"" + a[0] + "\" has no button or input field"};
        }
        // These are the two flags TapObject checks too, but a hidden or covered button can still
        // give 1 here, so press may fail all the same.
        return std::string(o.button->interactable && o.button->enabled ? "1" : "0");
    });
    // field CONTROLLER.FIELD [OBJECT]: the first behaviour of that type on the
    // screen, or the one on the named object.
    verbs_["field"] = [this](const Args& a) -> Outcome {
        if (a.empty() || a.size() > 2) {
            return {{}, "field needs CONTROLLER.FIELD and, optionally, an object"};
        }
        // The split is at the first dot, so Game.score.best asks the behaviour Game for the field
        // score.best.
        const auto dot = a[0].find('.');
        if (dot == std::string::npos) {
            return {{}, "field needs CONTROLLER.FIELD"};
        }
        const std::string controller = a[0].substr(0, dot);
        const std::string field = a[0].substr(dot + 1);
        std::vector<platform::Behaviour*> candidates;
        if (a.size() == 2) {
            candidates = Object(a[1]).behaviours;
        } else {
            // The pointers are borrowed from the screen and used only within this call.
            for (const auto& b : CurrentScreen().behaviours()) {
                candidates.push_back(b.get());
            }
        }
        for (platform::Behaviour* b : candidates) {
            if (b->TypeName() == controller) {
                // The first behaviour of the type settles the answer: if it lacks the field, the
                // verb fails without trying a later one of the same type.
                if (auto value = b->fields().Get(field)) {
                    return {{EscapeForOutput(*value)}, std::nullopt};
                }
                return {{}, QuoteToken(controller) + " has no field " + QuoteToken(field)};
            }
        }
        return {{}, "no " + QuoteToken(controller) + (a.size() == 2 ? " on " + QuoteToken(a[1]) : " on the screen")};
    };
    Query("rect", 1, [this](const Args& a) {
        const platform::draw::Box box = platform::draw::CanvasBox(Object(a[0]));
        using platform::FormatFloat;
        // The order is left, top, width, height, so the right edge is the first number plus the
        // third.
        return FormatFloat(box.left) + " " + FormatFloat(box.top) + " " + FormatFloat(box.width) + " " +
               FormatFloat(box.height);
    });
    Query("columns", 1, [this](const Args& a) {
        const UiObject& o = Object(a[0]);
        if (!o.grid) {
            throw DriverError{"\"" + a[0] + "\" is not a grid"};
        }
        return std::to_string(o.grid->columns);
    });
    verbs_["dump"] = [this](const Args& a) -> Outcome {
        if (a.size() > 1) {
            return {{}, "dump takes at most one object"};
        }
        Outcome out;
        // The object the dump starts from is printed at depth 0, however deep it sits on the
        // screen.
        UiObject& root = a.empty() ? CurrentScreen().root() : Object(a[0]);
        Dump(root, 0, out.output);
        return out;
    };
}

}  // namespace spellspin::app
