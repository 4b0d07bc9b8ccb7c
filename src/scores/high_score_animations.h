#pragma once

#include <string_view>
#include <vector>

#include "platform/screens/behaviour.h"

namespace spellspin::scores {

// Fades the images and labels of the high-score and account pages in or out
// by a quarter of alpha per frame.
class HighScoreAnimations final : public platform::Behaviour {
public:
    HighScoreAnimations(platform::UiObject& object, platform::Screen& screen);
    static constexpr std::string_view kTypeName = "HighScoreAnimations";

    void Load() override;
    void Start() override;
    void Update() override;

    void backToMenu();

private:
    static constexpr float kStep = 0.25f;

    void ApplyAlpha();
    // The page was hidden on the last frame and shows now: it fades in anew.
    void RestartWhenShown();

    bool fadeIn = false;
    bool fadeOut = false;
    bool goBack = false;
    float curAlpha = 1.0f;
    // Members of the faded set the screen has; the account pages may be
    // elsewhere or not yet built.
    std::vector<platform::UiObject*> faded_;
    bool wasShown_ = false;
};

}  // namespace spellspin::scores
