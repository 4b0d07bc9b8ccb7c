#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/screens/behaviour.h"

namespace spellspin::game {

// Particle effects are drawn by an effects camera into an offscreen image that
// a UI image then shows. The renderer reads the image id this sets up:
// "offscreen:<camera object>:<width>x<height>:d32".
class RenderParticlesEffect final : public platform::Behaviour {
public:
    RenderParticlesEffect(platform::UiObject& object, platform::Screen& screen);

    static constexpr std::string_view kTypeName = "RenderParticlesEffect";
    void Load() override;
    void Start() override;

private:
    // Layouts name the camera and the target image by object name; an empty
    // camera name means the camera on this object.
    std::string particlesCameraName;
    std::string targetImageName;
    int32_t imageWidth = 256;
    int32_t imageHeight = 256;

    platform::UiObject* particlesCamera = nullptr;
    platform::UiObject* targetImage = nullptr;
    std::string renderTexture;
};

}  // namespace spellspin::game
