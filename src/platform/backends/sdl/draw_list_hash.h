#pragma once

#include <cstdint>

#include "platform/draw/draw_list.h"

namespace spellspin::platform::sdl {

// A digest of everything a frame shows: two lists with the same digest draw
// the same picture, so the window need not paint the second one again.
uint64_t DigestOf(const draw::DrawList& list);

// A digest of how one item of the list looks: where it stands, its clip, its
// art, text and field, but not what is drawn around it.
uint64_t DigestOf(const draw::DrawList& list, const draw::Item& item);

}  // namespace spellspin::platform::sdl
