#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "platform/input/input_event.h"

namespace spellspin::platform {
class Backend;
class Engine;
class LocalAppleSignIn;
class LocalFacebook;
class ScriptedServices;
}  // namespace spellspin::platform

namespace spellspin::app {

struct DriverOptions;

// Where the driver's game is drawn: nowhere (spellspin-script) or in the
// game's window (spellspin --script). Both run on the scripted services, so
// the same verbs give the same output; they differ in how a finger reaches
// the game and how the window takes a size.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;

    // The backend the driver's engine owns, made once before anything else
    // is asked; the host keeps a typed reference to it.
    virtual std::unique_ptr<platform::Backend> MakeBackend(const DriverOptions& options) = 0;

    virtual platform::ScriptedServices& scripted() = 0;
    virtual platform::LocalFacebook& facebook() = 0;
    virtual platform::LocalAppleSignIn& apple() = 0;

    // A finger down and up at a point of the window, in its pixels, for the
    // next frame's input; the reason when it cannot be delivered.
    virtual std::optional<std::string> QueueTap(float x, float y) = 0;
    // A key pressed for the next frame's input; the reason when it cannot be.
    // `text`, when not empty, comes with it as typed text, as a system's
    // text input sends it while a field takes the typing.
    virtual std::optional<std::string> QueueKey(const platform::InputEvent& key, const std::string& text) = 0;
    // Gives the window this size in pixels; the reason when it does not take it.
    virtual std::optional<std::string> Resize(platform::Engine& engine, int32_t width, int32_t height) = 0;
    // Why no more frames can run (the player closed the window); nothing while they can.
    virtual std::optional<std::string> Stopped() = 0;
    // While the script waits for its next line, with no frame running: a
    // window takes its window events and paints again what they uncovered.
    virtual void Idle(platform::Engine& engine) = 0;

    // One frame of the scripted clock; a DriverError once no more can run.
    void Frame(platform::Engine& engine);
    // Frames of the scripted clock, at most `most` and none that would begin
    // at or after `untilUs` on it: a run of frames with nothing happening in
    // them passes at once, where the host draws nothing; otherwise one frame
    // runs. How many frames went by (at least one). What the game does, and
    // the frame each thing happens on, is as if every frame had run.
    int64_t Advance(platform::Engine& engine, int64_t most, int64_t untilUs = std::numeric_limits<int64_t>::max());

protected:
    // Whether frames may pass without running: nothing is drawn and no
    // input or sign-in result waits for the next frame.
    virtual bool MayPass() const = 0;
};

// The driver's own: the game without a window.
std::unique_ptr<ScriptHost> MakeHeadlessHost();

}  // namespace spellspin::app
