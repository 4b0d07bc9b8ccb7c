#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace spellspin::platform {

// Which sound player a clip sounds on. A player sounds one clip at a time;
// different players sound together.
class SoundPlayerId {
public:
    constexpr explicit SoundPlayerId(uint64_t value) : value_(value) {}
    constexpr uint64_t value() const { return value_; }
    auto operator<=>(const SoundPlayerId&) const = default;

private:
    uint64_t value_;
};

// Plays clips on sound players. Clips are named by their sound id (for
// example "levelUpNight"); a backend that makes no sound records what was
// played.
class Audio {
public:
    virtual ~Audio() = default;
    // Starts the clip once on the player: a clip the player is still
    // sounding stops, whichever it was.
    virtual void Play(SoundPlayerId player, std::string_view clip) = 0;
    // Silences the player; one that sounds nothing is left alone.
    virtual void Stop(SoundPlayerId player) = 0;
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

    void Play(SoundPlayerId player, std::string_view clip) override {
        if (played_.size() == kKept) {
            played_.pop_front();
            ++dropped_;
        }
        played_.emplace_back(clip);
        sounding_.insert_or_assign(player, std::string(clip));
    }

    void Stop(SoundPlayerId player) override { sounding_.erase(player); }

    RecordedClips Drain() {
        RecordedClips out{{std::make_move_iterator(played_.begin()), std::make_move_iterator(played_.end())}, dropped_};
        played_.clear();
        dropped_ = 0;
        return out;
    }

    // The clip the player last started, until it is stopped: nothing here
    // knows how long a clip lasts, so a voice sounds until its player ends.
    std::optional<std::string> Sounding(SoundPlayerId player) const {
        const auto it = sounding_.find(player);
        return it == sounding_.end() ? std::nullopt : std::optional<std::string>(it->second);
    }

private:
    std::deque<std::string> played_;
    std::size_t dropped_ = 0;
    std::map<SoundPlayerId, std::string> sounding_;
};

}  // namespace spellspin::platform
