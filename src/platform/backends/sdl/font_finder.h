#pragma once

#include <string>

namespace spellspin::platform::sdl {

// A font family the game draws with and the Debian package that brings it.
struct FontFamily {
    std::string family;
    std::string package;
};

// DejaVu Sans draws English and French; WenQuanYi Micro Hei draws Chinese.
FontFamily LatinFamily();
FontFamily ChineseFamily();

// The file of the family's regular face, found through fontconfig by name.
// Throws std::runtime_error naming the package to install when the machine
// has no such family (fontconfig would otherwise hand back any font at all).
std::string FindFontFile(const FontFamily& font);

}  // namespace spellspin::platform::sdl
