#pragma once

#include <optional>
#include <string>

namespace spellspin::platform {
class Engine;
class UiObject;
}  // namespace spellspin::platform

namespace spellspin::app {

class ScriptHost;

// Taps a canvas point as a finger would: down and up there, in the window's
// pixels, handled in a frame that lets no time pass. The reason when the
// host cannot deliver the tap.
std::optional<std::string> TapCanvas(platform::Engine& engine, ScriptHost& host, float x, float y);

// Taps an object where a player would, the middle of its part on the canvas.
// The reason when it cannot be: it has no button, is hidden, cannot be
// pressed now, lies off the canvas or another object covers it there.
std::optional<std::string> TapObject(platform::Engine& engine, ScriptHost& host, platform::UiObject& object);

}  // namespace spellspin::app
