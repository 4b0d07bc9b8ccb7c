/*
 * Checks the audio backend that records clips instead of sounding them. Clips played since the
 * last drain pile up to a fixed bound, beyond which the oldest give way and are counted. Apart
 * from that list, the recorder tracks what each player is sounding now, and the two views are
 * tested separately.
 */
#include "platform/audio/audio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace spellspin::platform {
namespace {

constexpr SoundPlayerId kPlayer{1};

struct PlayCase {
    std::size_t played;
    std::size_t dropped;
};

class RecordingAudioTest : public ::testing::TestWithParam<PlayCase> {};

// Clip n is named "n", so the kept ones say which they are.
TEST_P(RecordingAudioTest, KeepsTheNewestUnreadClipsAndCountsTheRest) {
    const PlayCase& c = GetParam();
    RecordingAudio audio;
    for (std::size_t n = 0; n < c.played; ++n) {
        audio.Play(kPlayer, std::to_string(n));
    }
    const RecordedClips first = audio.Drain();
    EXPECT_EQ(first.dropped, c.dropped);
    ASSERT_EQ(first.clips.size(), c.played - c.dropped);
    for (std::size_t i = 0; i < first.clips.size(); ++i) {
        // With one clip too many, clip "0" is gone and the first one kept is "1".
        EXPECT_EQ(first.clips[i], std::to_string(c.dropped + i));
    }
    audio.Play(kPlayer, "after");
    const RecordedClips second = audio.Drain();
    EXPECT_EQ(second.clips, std::vector<std::string>{"after"}) << "a drain forgets what it handed out";
    EXPECT_EQ(second.dropped, 0u);
}

// The cases sit around the bound: exactly full drops nothing, one more drops one. In the last, 10
// * kKept + 5 played less 9 * kKept + 5 dropped leaves kKept.
INSTANTIATE_TEST_SUITE_P(Counts, RecordingAudioTest,
                         ::testing::Values(PlayCase{0, 0}, PlayCase{3, 0}, PlayCase{RecordingAudio::kKept, 0},
                                           PlayCase{RecordingAudio::kKept + 1, 1},
                                           PlayCase{10 * RecordingAudio::kKept + 5, 9 * RecordingAudio::kKept + 5}));

TEST(RecordingAudio, EachPlayerSoundsItsNewestClipUntilItStops) {
    RecordingAudio audio;
    const SoundPlayerId word{1};
    const SoundPlayerId level{2};
    audio.Play(word, "wordMadeNight");
    audio.Play(level, "levelUpNight");
    // A new clip replaces the one this player was sounding, yet the earlier play stays in the
    // drained list.
    audio.Play(word, "beepClip");
    EXPECT_EQ(audio.Sounding(word), "beepClip");
    EXPECT_EQ(audio.Sounding(level), "levelUpNight");

    audio.Stop(word);
    EXPECT_EQ(audio.Sounding(word), std::nullopt);
    EXPECT_EQ(audio.Sounding(level), "levelUpNight") << "stopping one player leaves the others sounding";
    EXPECT_EQ(audio.Drain().clips, (std::vector<std::string>{"wordMadeNight", "levelUpNight", "beepClip"}))
        << "every play is heard, restarts included";
}

}  // namespace
}  // namespace spellspin::platform
