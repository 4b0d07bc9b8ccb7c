#pragma once

#include <cstdint>
#include <optional>

#include "platform/draw/changed_areas.h"
#include "platform/draw/draw_list.h"

namespace spellspin::platform::draw {

// Whether a box meets any of `boxes`.
bool Meets(const Box& box, const std::vector<Box>& boxes);

// The box, in window pixels, that an item's ink can reach inside `window`:
// its own box, its text (`label`, where the painter placed it), the turn
// towards its pivot, art that bleeds, its plate and outline, a field's row,
// a margin for anti-aliased edges; all inside the item's clip.
Box InkReach(const DrawList& list, const Item& item, const Box& window, const std::optional<Box>& label);

// The item as a frame paints it, for ChangedAreas: `look` is a digest of
// how it looks (see draw::DigestOf) to which its turn is added here, since a
// child turns with its tile.
PaintedItem PaintedItemOf(const DrawList& list, const Item& item, uint64_t look, const Box& reach);

}  // namespace spellspin::platform::draw
