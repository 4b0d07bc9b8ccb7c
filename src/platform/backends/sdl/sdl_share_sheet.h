#pragma once

#include "platform/device/share_sheet.h"

namespace spellspin::platform {

// The desktop shares by putting the text on the system clipboard.
class SdlShareSheet final : public ShareSheet {
public:
    Outcome Share(std::string_view text) override;
};

}  // namespace spellspin::platform
