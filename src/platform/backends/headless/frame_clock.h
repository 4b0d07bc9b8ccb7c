#pragma once

#include <cstdint>

namespace spellspin::platform {

// Frame times of the headless backend: frame n falls at n * 1,000,000 / 60 µs,
// rounded down, so sixty frames are exactly one second and chains never drift.
class FrameClock {
public:
    static constexpr int64_t kFramesPerSecond = 60;

    static int64_t TimeOfFrame(int64_t frame) { return frame * 1'000'000 / kFramesPerSecond; }

    // Moves to the next frame and returns its duration in microseconds.
    int64_t Tick() {
        ++frame_;
        return TimeOfFrame(frame_) - TimeOfFrame(frame_ - 1);
    }

    int64_t frame() const { return frame_; }
    int64_t NowUs() const { return TimeOfFrame(frame_); }

private:
    int64_t frame_ = 0;
};

}  // namespace spellspin::platform
