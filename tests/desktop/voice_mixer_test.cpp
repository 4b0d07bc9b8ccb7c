#include "platform/backends/sdl/voice_mixer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace spellspin::platform::sdl {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::Pointwise;

using Samples = VoiceMixer::Samples;

// Clips are written as levels from -1 to 1, as they are synthesised; kept in
// 16 bits, each voice of a mixed sample is its level within half a step.
constexpr float kHalfStep = 0.5f / VoiceMixer::kFullScale;

Samples Clip(const std::vector<float>& levels) { return VoiceMixer::FromLevels(levels); }

// A clip whose every sample is `level`, so a mixed sample tells which
// voices sounded in it.
Samples Steady(float level, std::size_t length) { return Clip(std::vector<float>(length, level)); }

std::vector<float> Mixed(VoiceMixer& mixer, std::size_t count) {
    std::vector<float> out(count, 99.0f);
    mixer.Mix(out);
    return out;
}

TEST(VoiceMixer, LevelsAreKeptInSixteenBitsRoundedAndClamped) {
    EXPECT_THAT(Clip({0.0f, 1.0f, -1.0f, 0.5f, 1.5f, -2.0f, 1.0f / VoiceMixer::kFullScale}),
                ElementsAre(0, 32767, -32767, 16384, 32767, -32767, 1));
}

TEST(VoiceMixer, APlayerGivenANewClipStartsOverWithIt) {
    const Samples word = Clip({0.1f, 0.2f, 0.3f, 0.4f});
    const Samples beep = Clip({0.5f, 0.6f});
    VoiceMixer mixer;
    mixer.Start(SoundPlayerId(1), word);
    EXPECT_THAT(Mixed(mixer, 2), Pointwise(FloatNear(kHalfStep), {0.1f, 0.2f}));

    mixer.Start(SoundPlayerId(1), beep);

    EXPECT_EQ(mixer.voices(), 1u);
    EXPECT_THAT(Mixed(mixer, 3), Pointwise(FloatNear(kHalfStep), {0.5f, 0.6f, 0.0f}))
        << "the word clip must not go on under the beep";
    EXPECT_EQ(mixer.voices(), 0u) << "a voice ends with its clip";
}

TEST(VoiceMixer, PlayersSoundTogetherAndStopApart) {
    const Samples word = Steady(0.25f, 8);
    const Samples level = Steady(0.5f, 8);
    VoiceMixer mixer;
    mixer.Start(SoundPlayerId(1), word);
    mixer.Start(SoundPlayerId(2), level);
    EXPECT_THAT(Mixed(mixer, 2), Pointwise(FloatNear(2 * kHalfStep), {0.75f, 0.75f}));

    mixer.Stop(SoundPlayerId(1));
    mixer.Stop(SoundPlayerId(3));

    EXPECT_THAT(Mixed(mixer, 2), Pointwise(FloatNear(kHalfStep), {0.5f, 0.5f}));
}

TEST(VoiceMixer, LoudVoicesTogetherStayInRange) {
    const Samples loud = Clip({0.75f, -0.75f});
    VoiceMixer mixer;
    mixer.Start(SoundPlayerId(1), loud);
    mixer.Start(SoundPlayerId(2), loud);
    EXPECT_EQ(Mixed(mixer, 2), (std::vector<float>{1.0f, -1.0f}));
}

// Player n plays a steady n + 1 steps of 16 bits, each level its own and
// every sum exact, so the mixed sample tells which one player fell silent.
TEST(VoiceMixer, BeyondTheCapTheLongestSoundingPlayerStops) {
    constexpr std::size_t kPlayers = VoiceMixer::kMaxVoices + 1;
    std::vector<Samples> clips;
    for (std::size_t n = 0; n < kPlayers; ++n) {
        clips.emplace_back(4, static_cast<int16_t>(n + 1));
    }
    struct Case {
        const char* name;
        bool restartFirst;  // player 0 starts over just before the last one joins
        std::size_t silenced;
    };
    for (const Case& c : {Case{"plain", false, 0}, Case{"first restarted", true, 1}}) {
        VoiceMixer mixer;
        for (std::size_t n = 0; n + 1 < kPlayers; ++n) {
            mixer.Start(SoundPlayerId(n), clips[n]);
        }
        if (c.restartFirst) {
            mixer.Start(SoundPlayerId(0), clips[0]);
            EXPECT_EQ(mixer.voices(), VoiceMixer::kMaxVoices) << c.name << ": a restart takes no second voice";
        }
        mixer.Start(SoundPlayerId(kPlayers - 1), clips[kPlayers - 1]);

        int steps = 0;
        for (std::size_t n = 0; n < kPlayers; ++n) {
            steps += n == c.silenced ? 0 : clips[n][0];
        }
        EXPECT_EQ(mixer.voices(), VoiceMixer::kMaxVoices) << c.name;
        // Far below one step of difference between any two candidates.
        EXPECT_NEAR(Mixed(mixer, 1)[0] * VoiceMixer::kFullScale, static_cast<float>(steps), 0.01f) << c.name;
    }
}

}  // namespace
}  // namespace spellspin::platform::sdl
