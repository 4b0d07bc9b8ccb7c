#pragma once

#include <string>
#include <string_view>

namespace spellspin::menu {

// A server text made fit to show: valid UTF-8 stays as it is; each byte that
// starts no well-formed sequence (a stray continuation byte, a cut sequence,
// an overlong form, a surrogate, a code point past U+10FFFF) becomes U+FFFD,
// so a label never holds broken text.
std::string ValidUtf8(std::string_view text);

}  // namespace spellspin::menu
