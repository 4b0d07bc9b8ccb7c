#include <cstdio>

#include "app/script/script_driver.h"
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
    // audit: what the layout audit finds in the frame as it stands, a line
    // each, or "none".
    verbs_["audit"] = [this](const Args& a) -> Outcome {
        if (!a.empty()) {
            return {{}, "audit takes nothing"};
        }
        const auto& measurer = engine_.services().Get<platform::draw::TextMeasurer>();
        Outcome out;
        for (const auto& finding : platform::draw::AuditLayout(engine_.CurrentDrawList(), measurer)) {
            out.output.push_back(finding.Describe());
        }
        if (out.output.empty()) {
            out.output.emplace_back("none");
        }
        return out;
    };
}

}  // namespace spellspin::app
