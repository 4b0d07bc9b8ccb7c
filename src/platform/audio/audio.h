#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace spellspin::platform {

// Plays a clip once. Clips are named by their sound id (for example
// "levelUpNight"); a backend that makes no sound records what was played.
class Audio {
public:
    virtual ~Audio() = default;
    virtual void Play(std::string_view clip) = 0;
};

// What a recording audio held since the last drain.
struct RecordedClips {
    std::vector<std::string> clips;  // oldest first
    std::size_t dropped = 0;         // played before these and no longer kept
};

// Keeps only the newest clips that nobody has read yet: a driver that plays
// thousands of games without asking would otherwise grow without end.
class RecordingAudio final : public Audio {
public:
    static constexpr std::size_t kKept = 256;

    void Play(std::string_view clip) override {
        if (played_.size() == kKept) {
            played_.pop_front();
            ++dropped_;
        }
        played_.emplace_back(clip);
    }

    RecordedClips Drain() {
        RecordedClips out{{std::make_move_iterator(played_.begin()), std::make_move_iterator(played_.end())}, dropped_};
        played_.clear();
        dropped_ = 0;
        return out;
    }

private:
    std::deque<std::string> played_;
    std::size_t dropped_ = 0;
};

}  // namespace spellspin::platform
