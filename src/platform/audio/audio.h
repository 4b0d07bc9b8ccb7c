#pragma once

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

class RecordingAudio final : public Audio {
public:
    void Play(std::string_view clip) override { played_.emplace_back(clip); }
    // Clips played since the last call, oldest first.
    std::vector<std::string> Drain() {
        std::vector<std::string> out;
        out.swap(played_);
        return out;
    }

private:
    std::vector<std::string> played_;
};

}  // namespace spellspin::platform
