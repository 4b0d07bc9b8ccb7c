#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/components.h"

#include "board/tile.h"
#include "platform/screens/behaviour.h"

namespace spellspin::game {

class GameGen;

// The turn of the tiles of a word just made: a half turn out, a pause until
// the controller has swapped the letters, and a half turn back. Stepped per
// frame, 75 degrees a frame. No rule of the game starts it.
//
// What the player sees when a tile gets new letters, after a word or at the
// end of its countdown in the hard difficulty, is the tile turning in from
// edge on to show them; under calm motion the tile stays still and its
// letters and points fade in.
class GameAnimations final : public platform::Behaviour {
public:
    GameAnimations(platform::UiObject& object, platform::Screen& screen);

    static constexpr std::string_view kTypeName = "GameAnimations";
    void Load() override;
    void Update() override;
    // A turn runs update by update; the reveals are made up afterwards.
    int64_t UpdatesToPass() const override;
    void Passed(int64_t updates) override;

    void beginRotate();
    void finishRotate();

    // The tile of this kind that the next turn takes; a held one stays put.
    void TurnTile(board::TileKind kind, platform::UiObject* tile);
    // The half turn out is done: the controller may swap the letters.
    bool AtHalfway() const { return arrivedHalfway; }

    // The tile has just been given new letters: it turns in, or fades them
    // in, over the next kRevealFrames frames. A tile still showing its last
    // letters starts again.
    void RevealNewLetters(platform::UiObject& tile);
    static constexpr int32_t kRevealFrames = 12;

private:
    void Turn(float degrees);

    // A tile showing its new letters, and for a fade the alpha its letters
    // and points come back to.
    struct Reveal {
        platform::UiObject* tile = nullptr;
        bool fade = false;
        int32_t frame = 0;
        int64_t startedUs = 0;  // running time it started at
        std::vector<std::pair<platform::UiObject*, float>> labels;
    };
    void StepReveals();
    static void ShowRevealFrame(const Reveal& reveal);
    std::vector<Reveal> reveals_;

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
