#include "platform/backends/sdl/voice_mixer.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace spellspin::platform::sdl {
namespace {

// A clip whose every sample is `level`, so a mixed sample tells which
// voices sounded in it.
std::vector<float> Steady(float level, std::size_t length) { return std::vector<float>(length, level); }

std::vector<float> Mixed(VoiceMixer& mixer, std::size_t count) {
    std::vector<float> out(count, 99.0f);
    mixer.Mix(out);
    return out;
}

TEST(VoiceMixer, APlayerGivenANewClipStartsOverWithIt) {
    const std::vector<float> word{0.1f, 0.2f, 0.3f, 0.4f};
    const std::vector<float> beep{0.5f, 0.6f};
    VoiceMixer mixer;
    mixer.Start(SoundPlayerId(1), word);
    EXPECT_EQ(Mixed(mixer, 2), (std::vector<float>{0.1f, 0.2f}));

    mixer.Start(SoundPlayerId(1), beep);

    EXPECT_EQ(mixer.voices(), 1u);
    EXPECT_EQ(Mixed(mixer, 3), (std::vector<float>{0.5f, 0.6f, 0.0f})) << "the word clip must not go on under the beep";
    EXPECT_EQ(mixer.voices(), 0u) << "a voice ends with its clip";
}

TEST(VoiceMixer, PlayersSoundTogetherAndStopApart) {
    const std::vector<float> word = Steady(0.25f, 8);
    const std::vector<float> level = Steady(0.5f, 8);
    VoiceMixer mixer;
    mixer.Start(SoundPlayerId(1), word);
    mixer.Start(SoundPlayerId(2), level);
    EXPECT_EQ(Mixed(mixer, 2), (std::vector<float>{0.75f, 0.75f}));

    mixer.Stop(SoundPlayerId(1));
    mixer.Stop(SoundPlayerId(3));

    EXPECT_EQ(Mixed(mixer, 2), (std::vector<float>{0.5f, 0.5f}));
}

TEST(VoiceMixer, LoudVoicesTogetherStayInRange) {
    const std::vector<float> loud{0.75f, -0.75f};
    VoiceMixer mixer;
    mixer.Start(SoundPlayerId(1), loud);
    mixer.Start(SoundPlayerId(2), loud);
    EXPECT_EQ(Mixed(mixer, 2), (std::vector<float>{1.0f, -1.0f}));
}

// Player n plays a steady (n + 1) / 1024, each level its own and every sum
// exact, so the mixed sample tells which one player fell silent.
TEST(VoiceMixer, BeyondTheCapTheLongestSoundingPlayerStops) {
    constexpr std::size_t kPlayers = VoiceMixer::kMaxVoices + 1;
    std::vector<std::vector<float>> clips;
    for (std::size_t n = 0; n < kPlayers; ++n) {
        clips.push_back(Steady(static_cast<float>(n + 1) / 1024.0f, 4));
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

        float expected = 0.0f;
        for (std::size_t n = 0; n < kPlayers; ++n) {
            expected += n == c.silenced ? 0.0f : clips[n][0];
        }
        EXPECT_EQ(mixer.voices(), VoiceMixer::kMaxVoices) << c.name;
        EXPECT_FLOAT_EQ(Mixed(mixer, 1)[0], expected) << c.name;
    }
}

}  // namespace
}  // namespace spellspin::platform::sdl
