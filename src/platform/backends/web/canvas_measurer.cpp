/*
 * Measures text through the page's script and remembers each width by size and text, so a repeated
 * label makes no call into the browser.
 */
#include "platform/backends/web/canvas_measurer.h"

#include <emscripten.h>

namespace spellspin::platform::web {

namespace {

// The length is passed because a string_view need not end in a null.
EM_JS(float, spellspin_measure, (const char* text, int length, float px), {
    return SpellSpinPage.measure(UTF8ToString(text, length), px);
});

}  // namespace

float CanvasMeasurer::Width(std::string_view utf8, float size) const {
    if (utf8.empty()) {
        return 0.0f;
    }
    std::string key = std::to_string(size);
    key += '|';
    key += utf8;
    if (const auto found = widths_.find(key); found != widths_.end()) {
        return found->second;
    }
    // Cleared before adding, so the map never exceeds kKept entries.
    if (widths_.size() >= kKept) {
        widths_.clear();
    }
    const float width = spellspin_measure(utf8.data(), static_cast<int>(utf8.size()), size);
    widths_.emplace(std::move(key), width);
    return width;
}

}  // namespace spellspin::platform::web
