#pragma once

#include <string_view>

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

    GameGen* gameController = nullptr;
    platform::UiObject* onsetObject = nullptr;
    platform::UiObject* rimeObject = nullptr;
    bool startedRotation = false;
    bool arrivedHalfway = false;
    bool startFinish = false;
    bool finishedRotation = true;
    float curY = 0.0f;

private:
    void Turn(float degrees);
};

}  // namespace spellspin::game
