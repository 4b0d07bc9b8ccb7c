/*
 * Asks fontconfig for the file of a named family and accepts the answer only if it really is that
 * family. FindFontFile builds a pattern, has fontconfig complete it, matches it and checks the
 * names before it reads the path. Each check that fails throws with a message from Missing, and
 * the smart pointers release the fontconfig objects on those paths too.
 */
#include "platform/backends/sdl/font_finder.h"

#include <memory>
#include <stdexcept>

#include <fontconfig/fontconfig.h>

namespace spellspin::platform::sdl {

namespace {

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

struct ConfigDeleter {
    void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};

std::string Missing(const FontFamily& font, const std::string& why) {
    return "the font \"" + font.family + "\" " + why + ": install the Debian package " + font.package +
           " (sudo apt-get install " + font.package + ")";
}

}  // namespace

FontFamily LatinFamily() { return {"DejaVu Sans", "fonts-dejavu-core"}; }
FontFamily ChineseFamily() { return {"WenQuanYi Micro Hei", "fonts-wqy-microhei"}; }

std::string FindFontFile(const FontFamily& font) {
    std::unique_ptr<FcConfig, ConfigDeleter> config(FcInitLoadConfigAndFonts());
    if (!config) {
        throw std::runtime_error(Missing(font, "cannot be looked up, fontconfig does not start"));
    }
    PatternPtr pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(font.family.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    // Fontconfig expects both substitutions, the configuration's and then the defaults, before a
    // match is asked for.
    FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    PatternPtr match(FcFontMatch(config.get(), pattern.get(), &result));
    if (!match) {
        throw std::runtime_error(Missing(font, "is not installed"));
    }
    // A match of another family is fontconfig's fallback, not the font asked for.
    bool sameFamily = false;
    FcChar8* family = nullptr;
    // A font can carry several family names, for instance one for each language, so they are
    // compared in turn until the index runs out.
    for (int i = 0; FcPatternGetString(match.get(), FC_FAMILY, i, &family) == FcResultMatch; ++i) {
        sameFamily = sameFamily || font.family == reinterpret_cast<const char*>(family);
    }
    FcChar8* file = nullptr;
    if (!sameFamily || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        throw std::runtime_error(Missing(font, "is not installed"));
    }
    // The path belongs to match, which is destroyed on return; making the std::string copies it
    // first.
    return reinterpret_cast<const char*>(file);
}

}  // namespace spellspin::platform::sdl
