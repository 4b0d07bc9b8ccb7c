#include <cstdio>

#include "app/script/script_driver.h"
#include "app/script/driver_text.h"
#include "platform/screens/field_table.h"
#include "app/window_size.h"
#include "contracts/decimal.h"
#include "platform/backends/sdl/png_writer.h"
#include "platform/draw/layout_audit.h"

namespace spellspin::app {

void ScriptDriver::RegisterRenderVerbs() {
    // render FILE.png [WxH]: the frame as it stands, drawn with the desktop's
    // fonts and art by SDL's software renderer, without a window.
    verbs_["render"] = [this](const Args& a) -> Outcome {
        if (a.empty() || a.size() > 2) {
            return {{}, "render needs: render FILE.png [WxH]"};
        }
        std::optional<int> width;
        std::optional<int> height;
        if (a.size() == 2) {
            int w = 0;
            int h = 0;
            if (!ParseSize(a[1], w, h)) {
                return {{}, "render needs a size WIDTHxHEIGHT in pixels, such as 1080x1920"};
            }
            width = w;
            height = h;
        }
        return {{}, platform::sdl::RenderPng(engine_, a[0], width, height)};
    };
    // measure SIZE TEXT: the text's width at that font size, in canvas
    // pixels, as this backend lays it out.
    verbs_["measure"] = [this](const Args& a) -> Outcome {
        const auto size = a.size() == 2 ? contracts::ParseDecimalInt32(a[0]) : std::nullopt;
        if (!size || *size < 1 || *size > 2048) {
            return {{}, "measure needs: measure SIZE TEXT, with a size of 1 to 2048"};
        }
        const auto& measurer = engine_.services().Get<platform::draw::TextMeasurer>();
        char width[32];
        std::snprintf(width, sizeof width, "%.3f", measurer.Width(a[1], static_cast<float>(*size)));
        return {{width}, {}};
    };
    // font NAME: the size the label is drawn at in the frame, in canvas
    // pixels: its own, grown by the player's text size as its box allows.
    Query("font", 1, [this](const Args& a) {
        const platform::draw::Item* item = engine_.CurrentDrawList().Find(Object(a[0]));
        if (item == nullptr || item->label == nullptr) {
            throw DriverError{QuoteToken(a[0]) + " is not a label drawn in this frame"};
        }
        return platform::FormatFloat(item->textSize);
    });
    // fonts: every label with a text drawn in the frame, as "NAME SIZE" a
    // line in drawing order, or "none".
    ListQuery("fonts", 0, [this](const Args&) {
        std::vector<std::string> lines;
        for (const platform::draw::Item& item : engine_.CurrentDrawList().items) {
            if (item.label != nullptr && item.label->text.find_first_not_of(" \n") != std::string::npos) {
                lines.push_back(QuoteToken(item.object->name()) + " " + platform::FormatFloat(item.textSize));
            }
        }
        return lines;
    });
    // texts: every text the frame shows, as "NAME TEXT" a line in drawing
    // order (a label's text, or an empty field's placeholder), whole, with
    // "\n" for a line break; or "none".
    ListQuery("texts", 0, [this](const Args&) {
        const platform::draw::DrawList& list = engine_.CurrentDrawList();
        std::vector<std::string> lines;
        for (const platform::draw::Item& item : list.items) {
            std::string_view text;
            if (item.label != nullptr) {
                text = item.label->text;
            } else if (item.input && list.inputs[*item.input].placeholder) {
                text = list.inputs[*item.input].shown;
            }
            if (text.find_first_not_of(" \n") != std::string_view::npos) {
                std::string line = QuoteToken(item.object->name()) + " ";
                for (const char c : text) {
                    line += c == '\n' ? std::string("\\n") : std::string(1, c);
                }
                lines.push_back(std::move(line));
            }
        }
        return lines;
    });
    // audit: what the layout audit finds in the frame as it stands, a line
    // each, or "none".
    ListQuery("audit", 0, [this](const Args&) {
        const auto& measurer = engine_.services().Get<platform::draw::TextMeasurer>();
        std::vector<std::string> lines;
        for (const auto& finding : platform::draw::AuditLayout(engine_.CurrentDrawList(), measurer)) {
            lines.push_back(finding.Describe());
        }
        return lines;
    });
}

}  // namespace spellspin::app
