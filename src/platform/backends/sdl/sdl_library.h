#pragma once

#include <cstdint>

namespace spellspin::platform::sdl {

// SDL and its font and picture libraries, started for as long as this lives.
// The video part is optional: a PNG drawn without a window needs none.
class SdlLibrary {
public:
    enum class Parts { NoWindow, Window };

    // Throws std::runtime_error with SDL's reason when a part cannot start.
    explicit SdlLibrary(Parts parts);
    ~SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;

private:
    uint32_t subsystems_;
};

}  // namespace spellspin::platform::sdl
