/*
 * Moves the scripted clock on, either by running one frame or by adding up ticks in which the
 * engine has nothing to do and passing them in one go.
 */
#include "app/script/script_host.h"

#include "app/script/script_driver.h"
#include "platform/engine.h"

namespace spellspin::app {

void ScriptHost::Frame(platform::Engine& engine) {
    engine.RunFrame(scripted().clock().Tick());
    if (auto stopped = Stopped()) {
        throw DriverError{*stopped};
    }
}

int64_t ScriptHost::Advance(platform::Engine& engine, int64_t most, int64_t untilUs) {
    platform::FrameClock& clock = scripted().clock();
    if (MayPass()) {
        const int64_t quietUs = engine.QuietUs();
        int64_t passedUs = 0;
        int64_t frames = 0;
        // A tick joins only while the sum still fits: with 50000 us quiet and ticks of 16000,
        // three can pass, but a fourth would make 64000.
        while (frames < most && clock.NowUs() < untilUs && passedUs + clock.NextTickUs() <= quietUs &&
               platform::Engine::PaysEveryUpdate(clock.NextTickUs())) {
            passedUs += clock.Tick();
            ++frames;
        }
        if (frames > 0) {
            engine.PassQuietly(passedUs);
            return frames;
        }
    }
    Frame(engine);
    return 1;
}

}  // namespace spellspin::app
