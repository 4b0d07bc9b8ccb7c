#include <gtest/gtest.h>

#include <string>

#include "game/game_gen.h"
#include "game_engine_test.h"
#include "platform/scene/ui_access.h"
#include "platform/screens/screen.h"

// The level on the board and the "+30" a level puts by the clock, when two
// levels come close together: each "+30" and each sunburst stands its own 2.4 s.
namespace spellspin::game {
namespace {

constexpr int kFramesPerSecond = 60;

class LevelBannerTest : public testing::GameEngineTest {
protected:
    platform::UiObject& Object(const std::string& name) {
        platform::UiObject* found = screen_->Find(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    void Press(const std::string& name) {
        const auto error = screen_->Press(Object(name));
        EXPECT_FALSE(error) << *error;
    }

    // Makes the word of the two tiles with the score just below the next
    // level's threshold.
    void MakeWordFrom(int32_t scoreBefore, const std::string& onset, const std::string& rime) {
        ASSERT_FALSE(screen_->FindBehaviour<GameGen>()->fields().Set("score", scoreBefore));
        Press(onset);
        Press(rime);
    }

    bool BonusShows() { return Object("timeBonusText").ActiveInHierarchy(); }
    bool SunburstShows() { return Object("vfxWordMade").ActiveInHierarchy(); }

    platform::Screen* screen_ = nullptr;
};

TEST_F(LevelBannerTest, ALevelReachedWhileTheLastOneShowsKeepsPlusThirtyAndSunburstForTheirOwnTime) {
    screen_ = &Open("Game");
    Frames(4 * kFramesPerSecond);
    EXPECT_EQ(platform::Text(Object("level_text")), "1");
    EXPECT_FALSE(BonusShows());
    EXPECT_FALSE(SunburstShows());

    // The seed-1 board: "b" + "ell" and "r" + "at", 2 points each.
    MakeWordFrom(49, "onset_4", "rime_1");
    EXPECT_EQ(platform::Text(Object("level_text")), "2");
    EXPECT_TRUE(BonusShows());
    EXPECT_TRUE(SunburstShows());
    EXPECT_EQ(platform::Text(Object("timeBonusText")), "+30");

    Frames(kFramesPerSecond);
    MakeWordFrom(98, "onset_5", "rime_5");
    EXPECT_EQ(platform::Text(Object("level_text")), "3");

    // The first level's 2.4 s are over; the second's are not.
    Frames(2 * kFramesPerSecond);
    EXPECT_TRUE(BonusShows());
    EXPECT_TRUE(SunburstShows());
    Frames(kFramesPerSecond / 2);
    EXPECT_FALSE(BonusShows());
    EXPECT_FALSE(SunburstShows());
    EXPECT_EQ(platform::Text(Object("level_text")), "3");
}

}  // namespace
}  // namespace spellspin::game
