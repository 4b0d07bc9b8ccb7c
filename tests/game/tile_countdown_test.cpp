#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/tile_behaviour.h"
#include "contracts/settings_keys.h"
#include "game/effects/game_animations.h"
#include "game/game_gen.h"
#include "game_engine_test.h"
#include "platform/scene/ui_access.h"
#include "platform/screens/screen.h"
#include "platform/store/settings_store.h"

// What a tile shows of its countdown in the hard difficulty: the ring of its
// last seconds, and how its new letters come.
namespace spellspin::game {
namespace {

class TileCountdownTest : public testing::GameEngineTest {
protected:
    platform::Screen& OpenGame(int32_t proMode, int32_t calm = 0) {
        engine_.services().store().SetInt(contracts::keys::kProMode, proMode);
        engine_.services().store().SetInt(contracts::keys::kReducedMotion, calm);
        platform::Screen& screen = Open("Game");
        Frames(4 * 60);  // past the opening count
        return screen;
    }

    static platform::UiObject& Object(platform::Screen& screen, const std::string& name) {
        platform::UiObject* found = screen.Find(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    static board::TileBehaviour& Tile(platform::Screen& screen, const std::string& name) {
        return *platform::Screen::BehaviourOn<board::TileBehaviour>(&Object(screen, name));
    }

    static void SetCountdown(platform::Screen& screen, const std::string& name, int32_t ticks) {
        ASSERT_EQ(Tile(screen, name).fields().Set("expiration", ticks), std::nullopt);
    }

    static std::string Countdown(platform::Screen& screen, const std::string& name) {
        return Tile(screen, name).fields().Get("expiration").value_or("");
    }

    // Runs frames until, and with, the next tick of the tile's countdown.
    void UntilTick(platform::Screen& screen, const std::string& name) {
        const std::string before = Countdown(screen, name);
        for (int frame = 0; frame <= 60 && Countdown(screen, name) == before; ++frame) {
            Frames(1);
        }
        ASSERT_NE(Countdown(screen, name), before) << name << " did not tick";
    }

    void Press(platform::Screen& screen, const std::string& name) {
        const auto error = screen.Press(Object(screen, name));
        EXPECT_FALSE(error) << *error;
    }

    static bool RingShown(platform::Screen& screen, const std::string& tile) {
        return Object(screen, tile + "_ring").ActiveInHierarchy();
    }
};

TEST_F(TileCountdownTest, TheRingRunsDownOverAHardTilesLastFiveSeconds) {
    platform::Screen& screen = OpenGame(1);
    SetCountdown(screen, "rime_2", 6);
    SetCountdown(screen, "rime_4", 6);
    Frames(1);
    EXPECT_FALSE(RingShown(screen, "rime_2")) << "six seconds left";
    // A picked tile is not replaced at the end of its countdown: no ring.
    Press(screen, "rime_4");
    UntilTick(screen, "rime_2");
    ASSERT_EQ(Countdown(screen, "rime_2"), "5");
    EXPECT_TRUE(RingShown(screen, "rime_2"));
    EXPECT_EQ(Object(screen, "rime_2_ring").image->sprite, "tileRing10");
    EXPECT_FALSE(RingShown(screen, "rime_4")) << "picked";
    Frames(30);
    EXPECT_EQ(Object(screen, "rime_2_ring").image->sprite, "tileRing9");
    Press(screen, "rime_6");
    Frames(1);
    EXPECT_TRUE(RingShown(screen, "rime_4")) << "no longer picked";

    for (const char* left : {"4", "3", "2", "1"}) {
        UntilTick(screen, "rime_2");
        ASSERT_EQ(Countdown(screen, "rime_2"), left);
        EXPECT_TRUE(RingShown(screen, "rime_2")) << left << " s left";
    }
    EXPECT_EQ(Object(screen, "rime_2_ring").image->sprite, "tileRing2");
    Frames(45);
    EXPECT_EQ(Object(screen, "rime_2_ring").image->sprite, "tileRing1");
    // The countdown's end gives new letters and a fresh countdown.
    UntilTick(screen, "rime_2");
    EXPECT_GT(std::stoi(Countdown(screen, "rime_2")), 5);
    EXPECT_FALSE(RingShown(screen, "rime_2"));
}

TEST_F(TileCountdownTest, AnEasyTileShowsNoRing) {
    platform::Screen& screen = OpenGame(0);
    SetCountdown(screen, "rime_2", 3);
    UntilTick(screen, "rime_2");
    ASSERT_EQ(Countdown(screen, "rime_2"), "2");
    Frames(10);
    EXPECT_FALSE(RingShown(screen, "rime_2"));
}

// A word's ring is over: a tile whose countdown a word ended shows none.
TEST_F(TileCountdownTest, ATileAWordTookShowsNoRing) {
    platform::Screen& screen = OpenGame(1);
    Press(screen, "onset_1");
    Press(screen, "rime_1");
    ASSERT_EQ(Countdown(screen, "rime_1"), "0");
    for (int tick = 0; tick < 3; ++tick) {
        UntilTick(screen, "rime_1");
        EXPECT_FALSE(RingShown(screen, "rime_1")) << Countdown(screen, "rime_1");
    }
}

// How a tile's new letters come, frame by frame from the moment they are
// given: the turn of the tile or, under calm motion, the alpha of its
// letters, and whether the tile turned at all.
struct Coming {
    std::vector<float> steps;
    bool turned = false;
    bool operator==(const Coming&) const = default;
};

class NewLettersTest : public TileCountdownTest, public ::testing::WithParamInterface<bool> {
protected:
    Coming Record(platform::Screen& screen, const std::string& tile) {
        platform::UiObject& object = Object(screen, tile);
        const platform::UiObject& letters = Object(screen, tile + "_text");
        Coming coming;
        for (int frame = 0; frame <= GameAnimations::kRevealFrames + 1; ++frame) {
            if (frame > 0) {
                Frames(1);
            }
            coming.steps.push_back(GetParam() ? letters.label->color.a : object.rotationY);
            coming.turned = coming.turned || object.rotationY != 0.0f;
        }
        return coming;
    }
};

// The letters a countdown gives a hard tile come as a word's new letters
// do: the tile turns in from edge on, or under calm motion stays put while
// its letters fade in.
TEST_P(NewLettersTest, ComeAsAWordsDo) {
    const bool calm = GetParam();
    platform::Screen& screen = OpenGame(1, calm ? 1 : 0);

    Press(screen, "onset_1");
    Press(screen, "rime_1");
    ASSERT_GT(std::stoi(screen.FindBehaviour<GameGen>()->fields().Get("score").value_or("0")), 0) << "no word was made";
    const Coming word = Record(screen, "rime_1");

    SetCountdown(screen, "rime_5", 1);
    UntilTick(screen, "rime_5");
    ASSERT_GT(std::stoi(Countdown(screen, "rime_5")), 5) << "the countdown did not end";
    const Coming countdown = Record(screen, "rime_5");

    EXPECT_EQ(countdown, word);
    EXPECT_EQ(word.turned, !calm);
    EXPECT_FLOAT_EQ(word.steps.front(), calm ? 0.0f : 90.0f);
    EXPECT_FLOAT_EQ(word.steps.back(), calm ? 1.0f : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Motion, NewLettersTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Calm" : "Full"; });

}  // namespace
}  // namespace spellspin::game
