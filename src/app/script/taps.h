#pragma once

#include <optional>
#include <string>

namespace spellspin::platform {
class Engine;
class HeadlessBackend;
class UiObject;
}  // namespace spellspin::platform

namespace spellspin::app {

// Taps a canvas point as a finger would: down and up there, in the window's
// pixels, handled in a frame that lets no time pass.
void TapCanvas(platform::Engine& engine, platform::HeadlessBackend& backend, float x, float y);

// Taps an object where a player would, the middle of its part on the canvas.
// The reason when it cannot be: it has no button, is hidden, cannot be
// pressed now, lies off the canvas or another object covers it there.
std::optional<std::string> TapObject(platform::Engine& engine, platform::HeadlessBackend& backend,
                                     platform::UiObject& object);

}  // namespace spellspin::app
