#pragma once

#include <cstdint>
#include <string_view>

#include "platform/screens/behaviour.h"

namespace spellspin::game {

// The jewel that rises from the jewel counter for every word made, fading as
// it goes, then removes itself.
class JewelObject final : public platform::Behaviour {
public:
    JewelObject(platform::UiObject& object, platform::Screen& screen);

    static constexpr std::string_view kTypeName = "JewelObject";
    void Load() override;
    void Update() override;
    // Every update but the one that ends its life may pass.
    int64_t UpdatesToPass() const override;
    void Passed(int64_t updates) override;

    static constexpr int32_t kLifeFrames = 45;
    static constexpr float kRisePerFrame = 4.0f;

private:
    // Its fade for its age.
    void Fade();

    int32_t age_ = 0;
    bool calm_ = false;  // calm motion: the jewel fades where it is
};

}  // namespace spellspin::game
