#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/backends/sdl/frame_loop.h"

namespace {

using spellspin::platform::sdl::FrameLoop;

struct WakeCase {
    std::string name;
    SDL_Event event;
    bool wakes;
    friend void PrintTo(const WakeCase& c, std::ostream* os) { *os << c.name; }
};

SDL_Event Event(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

SDL_Event Motion(Uint32 buttons) {
    SDL_Event e = Event(SDL_MOUSEMOTION);
    e.motion.state = buttons;
    return e;
}

class StillWaitTest : public ::testing::TestWithParam<WakeCase> {};

// A still screen sleeps up to 100 ms between frames: whatever the player
// does must end that sleep at once, or a drag lags its first tenth of a
// second behind the mouse.
TEST_P(StillWaitTest, InputEndsTheWaitAndWindowChangesAndHoveringDoNot) {
    EXPECT_EQ(FrameLoop::EndsStillWait(GetParam().event), GetParam().wakes);
}

INSTANTIATE_TEST_SUITE_P(Events, StillWaitTest,
                         ::testing::Values(WakeCase{"Drag", Motion(SDL_BUTTON_LMASK), true},
                                           WakeCase{"Hover", Motion(0), false},
                                           WakeCase{"RightDrag", Motion(SDL_BUTTON_RMASK), false},
                                           WakeCase{"FingerMotion", Event(SDL_FINGERMOTION), true},
                                           WakeCase{"Press", Event(SDL_MOUSEBUTTONDOWN), true},
                                           WakeCase{"Key", Event(SDL_KEYDOWN), true},
                                           WakeCase{"WindowChange", Event(SDL_WINDOWEVENT), false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
