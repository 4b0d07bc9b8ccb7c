/*
 * Puts the shared text on SDL's clipboard and reports Copied or Failed from SDL's return code.
 */
#include "platform/backends/sdl/sdl_share_sheet.h"

#include <SDL.h>

#include <string>

namespace spellspin::platform {

ShareSheet::Outcome SdlShareSheet::Share(std::string_view text) {
    return SDL_SetClipboardText(std::string(text).c_str()) == 0 ? Outcome::Copied : Outcome::Failed;
}

}  // namespace spellspin::platform
