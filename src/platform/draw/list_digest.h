#pragma once

#include <cstdint>
#include <vector>

#include "platform/draw/draw_list.h"

namespace spellspin::platform::draw {

// A digest of everything a frame shows: two lists with the same digest draw
// the same picture, so a painter need not paint the second one again. With
// `looks`, each item's own digest is kept there too (its place in the list),
// so a frame that did change knows which items did without hashing them again.
uint64_t DigestOf(const DrawList& list, std::vector<uint64_t>* looks = nullptr);

// A digest of how one item of the list looks: where it stands, its clip, its
// art, text and field, but not what is drawn around it.
uint64_t DigestOf(const DrawList& list, const Item& item);

}  // namespace spellspin::platform::draw
