/*
 * Turns a sprite name and a pixel size into a texture and remembers what each step found. Get
 * looks among the entries first, then reads the SVG text through Source and takes pixels from a
 * flat fill, the disk store or the rasteriser, in that order. A sprite whose file or pixels cannot
 * be had goes into missing_ and is refused from then on without another warning. EndFrame moves
 * the frame count that entries are aged by, so a pointer from Get must not be held across frames.
 */
#include "platform/backends/sdl/art_cache.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include <SDL_image.h>

#include "platform/backends/sdl/flat_art.h"
#include "platform/backends/sdl/opacity.h"
#include "platform/backends/sdl/svg_tag.h"
#include "platform/files/paths.h"
#include "platform/log/log.h"

namespace spellspin::platform::sdl {

namespace {
// About two seconds at 60 frames a second.
constexpr int64_t kKeptFrames = 120;
constexpr int kMaxSide = 8192;

// Art in the order of channels the window and the picture painted in keep
// (ARGB) is copied without turning each pixel around: an opaque backdrop
// copied eight times faster onto an ARGB picture than the rasteriser's
// ABGR, art that blends a tenth faster. Kept art is stored so, read back as is.
SurfacePtr InWindowOrder(SurfacePtr surface) {
    // Null passes through, so the caller can convert first and test once afterwards.
    if (!surface || surface->format->format == SDL_PIXELFORMAT_ARGB8888) {
        return surface;
    }
    return SurfacePtr(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}
}  // namespace

std::string SizedSvg(std::string_view svg, int width, int height) {
    std::string out(svg);
    const auto root = RootSvgTag(svg);
    if (!root) {
        return out;
    }
    // The later value is replaced first, so that the earlier one keeps its place.
    std::vector<std::pair<std::string_view, int>> values;
    for (const auto& [name, value] : {std::pair{"width", width}, std::pair{"height", height}}) {
        // Only attributes the root already has are changed; none is added.
        if (const auto old = SvgAttribute(*root, name)) {
            values.emplace_back(*old, value);
        }
    }
    std::sort(values.begin(), values.end(), [](const auto& a, const auto& b) { return a.first.data() > b.first.data(); });
    for (const auto& [old, value] : values) {
        // old is a view into svg, so its offset comes from there. With width="10" height="20" set
        // to 300 x 150, the 20 is replaced first, and the longer 300 then shifts only text that is
        // already done.
        out.replace(static_cast<std::size_t>(old.data() - svg.data()), old.size(), std::to_string(value));
    }
    return out;
}

std::optional<std::pair<float, float>> SvgSize(std::string_view svg) {
    const auto root = RootSvgTag(svg);
    if (!root) {
        return std::nullopt;
    }
    const auto number = [&root](std::string_view name) -> std::optional<float> {
        const auto value = SvgAttribute(*root, name);
        if (!value) {
            return std::nullopt;
        }
        const std::string text(*value);
        char* rest = nullptr;
        const float parsed = std::strtof(text.c_str(), &rest);
        // The whole value has to be a number: "24" gives 24, but "24px" stops at the p and counts
        // as no size. Written as !(parsed > 0), the test refuses NaN as well as zero and
        // negatives.
        if (rest == text.c_str() || *rest != '\0' || !(parsed > 0.0f)) {
            return std::nullopt;
        }
        return parsed;
    };
    const auto width = number("width");
    const auto height = number("height");
    if (!width || !height) {
        return std::nullopt;
    }
    return std::pair{*width, *height};
}

ArtCache::ArtCache(SDL_Renderer& renderer, std::string artDir, Log& log, std::string storeFolder)
    : renderer_(renderer), artDir_(std::move(artDir)), log_(log), store_(std::move(storeFolder)) {}

SDL_Texture* ArtCache::Get(const std::string& sprite, int width, int height) {
    // A size out of range does not mark the sprite as missing, since the same art may be asked for
    // at a usable size later.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || missing_.contains(sprite)) {
        return nullptr;
    }
    auto key = std::make_tuple(sprite, width, height);
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture.get();
    }
    const std::string* source = Source(sprite);
    if (source == nullptr) {
        return nullptr;
    }
    SurfacePtr surface;
    if (const auto flat = FlatColour(*source)) {
        surface = FlatSurface(*flat, width, height);
    } else if (!(surface = store_.Load(sprite, *source, width, height))) {
        // The memory stream reads straight from this string without a copy, so it has to live
        // until the stream is closed.
        const std::string sized = SizedSvg(*source, width, height);
        SDL_RWops* memory = SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size()));
        surface.reset(memory != nullptr ? IMG_LoadSizedSVG_RW(memory, width, height) : nullptr);
        if (memory != nullptr) {
            SDL_RWclose(memory);
        }
        surface = InWindowOrder(std::move(surface));
        // The surface is converted before it is saved, so a later Load gives ARGB at once. keeps()
        // is asked first because Save also returns false for an empty folder, which is no failure
        // to report; storeFailed_ limits the note to one a run.
        if (surface && store_.keeps() && !store_.Save(sprite, *source, *surface) && !storeFailed_) {
            storeFailed_ = true;
            log_.Note("rasterised art is not kept for the next start: " + store_.folder() + " cannot be written");
        }
    }
    // Flat surfaces are made as ABGR and are turned here; freshly rasterised art is ARGB by now
    // and passes through.
    surface = InWindowOrder(std::move(surface));
    if (!surface) {
        missing_.insert(sprite);
        log_.Warn("art \"" + sprite + "\" cannot be drawn: " + IMG_GetError());
        return nullptr;
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
    if (!texture) {
        // Unlike art that cannot be rasterised, this sprite stays out of missing_, so the next Get
        // tries again.
        log_.Warn("art \"" + sprite + "\" cannot be drawn: " + SDL_GetError());
        return nullptr;
    }
    // An opaque picture (a backdrop, a footer, the count-down's shade) is
    // copied without blending, which the software renderer does row by row
    // rather than pixel by pixel: that halves the cost of a game frame.
    SDL_SetTextureBlendMode(texture.get(), IsOpaque(*surface) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_Texture* made = texture.get();
    entries_[std::move(key)] = Entry{std::move(texture), frame_};
    return made;
}

std::optional<std::pair<float, float>> ArtCache::NaturalSize(const std::string& sprite) {
    const std::string* source = missing_.contains(sprite) ? nullptr : Source(sprite);
    return source != nullptr ? SvgSize(*source) : std::nullopt;
}

std::optional<SDL_Color> ArtCache::FlatOf(const std::string& sprite) {
    // An empty answer is kept too, so art that is not flat is parsed only once.
    if (auto it = flats_.find(sprite); it != flats_.end()) {
        return it->second;
    }
    const std::string* source = missing_.contains(sprite) ? nullptr : Source(sprite);
    return flats_.emplace(sprite, source != nullptr ? FlatColour(*source) : std::nullopt).first->second;
}

const std::string* ArtCache::Source(const std::string& sprite) {
    if (auto it = sources_.find(sprite); it != sources_.end()) {
        // Map nodes do not move and nothing is erased from sources_, so the pointer stays good as
        // long as the cache.
        return &it->second;
    }
    const std::string file = JoinPath(artDir_, sprite + ".svg");
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in || text.str().empty()) {
        missing_.insert(sprite);
        log_.Warn("art \"" + sprite + "\" is missing: no file " + file);
        return nullptr;
    }
    return &sources_.emplace(sprite, text.str()).first->second;
}

void ArtCache::EndFrame() {
    ++frame_;
    // A texture last used at frame 10 stays at frame 130, where its age is 120, and goes at 131.
    std::erase_if(entries_, [&](const auto& entry) { return frame_ - entry.second.lastUsed > kKeptFrames; });
}

}  // namespace spellspin::platform::sdl
