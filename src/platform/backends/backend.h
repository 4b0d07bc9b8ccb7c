#pragma once

#include <vector>

#include "platform/draw/draw_list.h"
#include "platform/input/input_event.h"
#include "platform/services.h"

namespace spellspin::platform {

// One platform the game runs on: a window, a browser page, or none. It adds
// the services only it can give (sound, text measurement, requests, device,
// sign-in), reports the player's input and draws each frame. Every backend
// drives the game through Engine::RunFrame.
class Backend {
public:
    virtual ~Backend() = default;

    virtual void ProvideServices(Services& services) = 0;
    // Input since the last frame, oldest first.
    virtual void PollInput(std::vector<InputEvent>& out) = 0;
    // Whether the next PollInput only hands the input over, running nothing
    // of the game's (a sign-in's result, a window's own events).
    virtual bool PollsInputAlone() const { return false; }
    virtual draw::Renderer& renderer() = 0;
};

}  // namespace spellspin::platform
