#include "platform/backends/web/browser_share_sheet.h"

#include <emscripten.h>

#include <string>

namespace spellspin::platform::web {

namespace {

// 2: the share sheet opened, 1: the text went to the clipboard, 0: neither
// is offered (a page not served over https, an old browser).
EM_JS(int, spellspin_share_text, (const char* text), {
    const shared = UTF8ToString(text);
    if (navigator.share && (!navigator.canShare || navigator.canShare({text : shared}))) {
        navigator.share({text : shared}).catch(() => {});
        return 2;
    }
    if (navigator.clipboard && navigator.clipboard.writeText) {
        navigator.clipboard.writeText(shared).catch(() => {});
        return 1;
    }
    return 0;
});

}  // namespace

ShareSheet::Outcome BrowserShareSheet::Share(std::string_view text) {
    switch (spellspin_share_text(std::string(text).c_str())) {
        case 2:
            return Outcome::Shared;
        case 1:
            return Outcome::Copied;
        default:
            return Outcome::Failed;
    }
}

}  // namespace spellspin::platform::web
