#pragma once

#include <optional>
#include <string_view>

namespace spellspin::server {

// How much a client wants a content coding, from its Accept-Encoding field:
// the q-value of the coding's own entry (names compare without regard to
// case), else that of "*", else 0; "identity" is wanted (1) unless an entry
// refuses it. An entry with a malformed q-value counts as absent. An empty
// field asks for no coding but identity.
double CodingWeight(std::string_view acceptEncoding, std::string_view coding);

// The weight the field gives a coding by its own entry or "*", and nothing
// when neither names it: a server's choice between a listed preference and
// what is merely not refused.
std::optional<double> ListedWeight(std::string_view acceptEncoding, std::string_view coding);

}  // namespace spellspin::server
