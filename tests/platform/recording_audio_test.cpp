#include "platform/audio/audio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace spellspin::platform {
namespace {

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
        audio.Play(std::to_string(n));
    }
    const RecordedClips first = audio.Drain();
    EXPECT_EQ(first.dropped, c.dropped);
    ASSERT_EQ(first.clips.size(), c.played - c.dropped);
    for (std::size_t i = 0; i < first.clips.size(); ++i) {
        EXPECT_EQ(first.clips[i], std::to_string(c.dropped + i));
    }
    audio.Play("after");
    const RecordedClips second = audio.Drain();
    EXPECT_EQ(second.clips, std::vector<std::string>{"after"}) << "a drain forgets what it handed out";
    EXPECT_EQ(second.dropped, 0u);
}

INSTANTIATE_TEST_SUITE_P(Counts, RecordingAudioTest,
                         ::testing::Values(PlayCase{0, 0}, PlayCase{3, 0}, PlayCase{RecordingAudio::kKept, 0},
                                           PlayCase{RecordingAudio::kKept + 1, 1},
                                           PlayCase{10 * RecordingAudio::kKept + 5, 9 * RecordingAudio::kKept + 5}));

}  // namespace
}  // namespace spellspin::platform
