#pragma once

#include <cstdint>

namespace spellspin::platform {

// Frame times of a display that refreshes `rate` times a second: frame n
// falls at n * 1,000,000 / rate µs, rounded down, so at 60 sixty frames are
// exactly one second and chains never drift. A change of rate starts counting
// afresh from the time reached.
class FrameClock {
public:
    static constexpr int64_t kFramesPerSecond = 60;

    static int64_t TimeOfFrame(int64_t frame, int64_t rate = kFramesPerSecond) { return frame * 1'000'000 / rate; }

    // Moves to the next frame and returns its duration in microseconds.
    int64_t Tick() {
        ++frame_;
        ++count_;
        return TimeOfFrame(frame_, rate_) - TimeOfFrame(frame_ - 1, rate_);
    }

    // The duration Tick() would return next.
    int64_t NextTickUs() const { return TimeOfFrame(frame_ + 1, rate_) - TimeOfFrame(frame_, rate_); }

    void SetRate(int64_t rate) {
        baseUs_ = NowUs();
        frame_ = 0;
        rate_ = rate;
    }

    int64_t rate() const { return rate_; }
    // Frames ticked since the clock was made, at any rate.
    int64_t frame() const { return count_; }
    int64_t NowUs() const { return baseUs_ + TimeOfFrame(frame_, rate_); }

private:
    int64_t rate_ = kFramesPerSecond;
    int64_t baseUs_ = 0;
    int64_t frame_ = 0;
    int64_t count_ = 0;
};

}  // namespace spellspin::platform
