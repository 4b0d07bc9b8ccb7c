#pragma once

#include "platform/device/share_sheet.h"

namespace spellspin::platform::web {

// A phone's browser opens its share sheet; a browser without one puts the
// text on the clipboard. Both finish after the call: what the player then
// does with the sheet is the browser's.
class BrowserShareSheet final : public ShareSheet {
public:
    Outcome Share(std::string_view text) override;
};

}  // namespace spellspin::platform::web
