#pragma once

#include <string_view>

#include "board/tile.h"
#include "platform/screens/behaviour.h"

namespace spellspin::game {

class GameGen;

// The turn of the tiles of a word just made: a half turn out, a pause until
// the controller has swapped the letters, and a half turn back. Stepped per
// frame, 75 degrees a frame.
class GameAnimations final : public platform::Behaviour {
public:
    GameAnimations(platform::UiObject& object, platform::Screen& screen);

    static constexpr std::string_view kTypeName = "GameAnimations";
    void Load() override;
    void Update() override;

    void beginRotate();
    void finishRotate();

    // The tile of this kind that the next turn takes; a held one stays put.
    void TurnTile(board::TileKind kind, platform::UiObject* tile);
    // The half turn out is done: the controller may swap the letters.
    bool AtHalfway() const { return arrivedHalfway; }

private:
    void Turn(float degrees);

    GameGen* game_ = nullptr;
    platform::UiObject* onsetObject = nullptr;
    platform::UiObject* rimeObject = nullptr;
    bool startedRotation = false;
    bool arrivedHalfway = false;
    bool startFinish = false;
    bool finishedRotation = true;
    float curY = 0.0f;
};

}  // namespace spellspin::game
