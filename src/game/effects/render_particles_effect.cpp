/*
 * Binds the camera and the target image and checks the size at load, then at start joins camera
 * name and size into an image id that becomes the target's sprite. Load has to come before Start,
 * which uses the pointers it binds.
 */
#include "game/effects/render_particles_effect.h"

#include "platform/screens/load_error.h"
#include "platform/screens/screen.h"

namespace spellspin::game {

RenderParticlesEffect::RenderParticlesEffect(platform::UiObject& object, platform::Screen& screen)
    : Behaviour(object, screen) {
    fields().Add("particlesCamera", &particlesCameraName);
    fields().Add("targetImage", &targetImageName);
    fields().Add("imageWidth", &imageWidth);
    fields().Add("imageHeight", &imageHeight);
    fields().Add("renderTexture", &renderTexture);
}

void RenderParticlesEffect::Load() {
    particlesCamera = particlesCameraName.empty() ? &object() : &Require(particlesCameraName);
    targetImage = &Require(targetImageName);
    if (!targetImage->image) {
        throw platform::LoadError(screen().file() + ": object \"" + targetImageName +
                                  "\": the particle target needs an image");
    }
    // Both limits are allowed: 1 and 4096 pass, while 0 and 4097 stop the load.
    if (imageWidth <= 0 || imageHeight <= 0 || imageWidth > 4096 || imageHeight > 4096) {
        throw platform::LoadError(screen().file() + ": object \"" + object().name() +
                                  "\": the offscreen image needs a size of 1 to 4096 pixels a side");
    }
}

void RenderParticlesEffect::Start() {
    // A camera object named Fx with the default size gives "offscreen:Fx:256x256:d32".
    renderTexture = "offscreen:" + particlesCamera->name() + ":" + std::to_string(imageWidth) + "x" +
                    std::to_string(imageHeight) + ":d32";
    targetImage->image->sprite = renderTexture;
}

}  // namespace spellspin::game
