/*
 * Renders each distinct line of text once into a texture and hands that texture out again while it
 * stays in use. Get stamps an entry with the current frame, and EndFrame advances the frame and
 * drops entries unused for too long. The cache owns the textures, so a returned pointer must not
 * be kept past EndFrame.
 */
#include "platform/backends/sdl/text_cache.h"

namespace spellspin::platform::sdl {

namespace {
// A line last used in frame 0 survives 120 EndFrame calls and goes at the 121st.
constexpr int64_t kKeptFrames = 120;
}  // namespace

TextCache::Line TextCache::Get(std::string_view text, int pixels, SDL_Color colour) {
    if (text.empty() || pixels <= 0) {
        return {};
    }
    // Alpha is left out and the text rendered opaque, so lines differing only in alpha share an
    // entry.
    const uint32_t rgb = (uint32_t{colour.r} << 16) | (uint32_t{colour.g} << 8) | colour.b;
    auto key = std::make_tuple(std::string(text), pixels, rgb);
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        Entry entry;
        if (SurfacePtr surface = fonts_.Render(text, pixels, {colour.r, colour.g, colour.b, 255})) {
            entry.texture.reset(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
            entry.width = surface->w;
            entry.height = surface->h;
            if (entry.texture) {
                SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
            }
        }
        // A failed rendering is stored as well, with a null texture, so it is not tried again
        // every frame.
        it = entries_.emplace(std::move(key), std::move(entry)).first;
    }
    it->second.lastUsed = frame_;
    return {it->second.texture.get(), it->second.width, it->second.height};
}

void TextCache::EndFrame() {
    ++frame_;
    std::erase_if(entries_, [&](const auto& entry) { return frame_ - entry.second.lastUsed > kKeptFrames; });
}

}  // namespace spellspin::platform::sdl
