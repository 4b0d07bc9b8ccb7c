#pragma once

#include "board/tile.h"

namespace spellspin::platform {
class UiObject;
}

namespace spellspin::board {

enum class Highlight { Green, Red, Rainbow };

// What a tile behaviour needs of the game controller: the picked tiles, the
// expired-tile report and the shared highlight objects. The controller
// implements it, so the board does not depend on the game.
class TileHost {
public:
    virtual ~TileHost() = default;
    virtual platform::UiObject* PickedTile(TileKind kind) const = 0;
    virtual void SetExpiredTile(TileKind kind, platform::UiObject* tile) = 0;
    virtual void ReplaceExpired(TileKind kind) = 0;
    virtual platform::UiObject& HighlightObject(TileKind kind, Highlight highlight) = 0;
};

}  // namespace spellspin::board
