#include <gtest/gtest.h>

#include <string>

#include "board/tile_behaviour.h"
#include "game/game_gen.h"
#include "game_engine_test.h"
#include "platform/scene/ui_access.h"
#include "platform/screens/screen.h"

// What the game screen's frame step does with the orientation and where the
// hint's rainbows stand: positions and grid columns, which a scenario script
// cannot read.
namespace spellspin::game {
namespace {

class GameFrameTest : public testing::GameEngineTest {
protected:
    platform::Screen& OpenGame() { return Open("Game"); }

    void Size(int32_t width, int32_t height) { engine_.services().display() = {width, height}; }

    platform::UiObject& Object(platform::Screen& screen, const std::string& name) {
        platform::UiObject* found = screen.Find(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    void Press(platform::Screen& screen, const std::string& name) {
        const auto error = screen.Press(Object(screen, name));
        EXPECT_FALSE(error) << *error;
    }

    // Stands over `under`: the same centre in the canvas.
    static void ExpectOver(const platform::UiObject& over, const platform::UiObject& under) {
        const platform::Point a = platform::WorldPosition(over);
        const platform::Point b = platform::WorldPosition(under);
        EXPECT_FLOAT_EQ(a.x, b.x) << over.name() << " over " << under.name();
        EXPECT_FLOAT_EQ(a.y, b.y) << over.name() << " over " << under.name();
    }
};

struct Orientation {
    int32_t width;
    int32_t height;
    int32_t columns;
    const char* onsetReference;
};

class GameOrientationTest : public GameFrameTest, public ::testing::WithParamInterface<Orientation> {};

TEST_P(GameOrientationTest, GridColumnsAndFramesFollowTheOrientation) {
    const Orientation& o = GetParam();
    Size(o.width, o.height);
    platform::Screen& screen = OpenGame();
    // The columns change in the first frame and the tiles move at its end, so
    // the frames stand over the moved tiles from the second frame on.
    Frames(2);

    EXPECT_EQ(Object(screen, "onsetGrid").grid->columns, o.columns);
    EXPECT_EQ(Object(screen, "rimeGrid").grid->columns, o.columns);

    const platform::UiObject& onsetRef = Object(screen, o.onsetReference);
    const platform::UiObject& rimeRef = Object(screen, "rime_1");
    for (const char* name : {"box1", "rainbowOnset", "onset_top", "greenOnset", "redOnset"}) {
        EXPECT_FLOAT_EQ(Object(screen, name).rect.width, onsetRef.rect.width) << name;
        EXPECT_FLOAT_EQ(Object(screen, name).rect.height, onsetRef.rect.height) << name;
    }
    for (const char* name : {"box2", "rainbowRime", "rime_top", "greenRime", "redRime"}) {
        EXPECT_FLOAT_EQ(Object(screen, name).rect.width, rimeRef.rect.width) << name;
        EXPECT_FLOAT_EQ(Object(screen, name).rect.height, rimeRef.rect.height) << name;
    }
    // The picked displays keep their height and stand above their reference
    // tiles; the boxes frame the displays.
    const platform::UiObject& onsetTop = Object(screen, "onset_top");
    const platform::UiObject& rimeTop = Object(screen, "rime_top");
    EXPECT_FLOAT_EQ(platform::WorldPosition(onsetTop).x, platform::WorldPosition(onsetRef).x);
    EXPECT_FLOAT_EQ(platform::WorldPosition(rimeTop).x, platform::WorldPosition(rimeRef).x);
    ExpectOver(Object(screen, "box1"), onsetTop);
    ExpectOver(Object(screen, "box2"), rimeTop);
    EXPECT_FLOAT_EQ(Object(screen, "box1").rect.z, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Windows, GameOrientationTest,
                         ::testing::Values(Orientation{1080, 1920, 2, "onset_2"},
                                           Orientation{1920, 1080, 3, "onset_3"},
                                           // A square window is not narrower than high.
                                           Orientation{1000, 1000, 3, "onset_3"}));

TEST_F(GameFrameTest, TurningToLandscapeSwitchesTheColumnsInTheNextFrame) {
    platform::Screen& screen = OpenGame();
    Frames(1);
    EXPECT_EQ(Object(screen, "onsetGrid").grid->columns, 2);
    Size(1920, 1080);
    Frames(1);
    EXPECT_EQ(Object(screen, "onsetGrid").grid->columns, 3);
    EXPECT_EQ(Object(screen, "rimeGrid").grid->columns, 3);
    Frames(1);
    EXPECT_FLOAT_EQ(platform::WorldPosition(Object(screen, "onset_top")).x,
                    platform::WorldPosition(Object(screen, "onset_3")).x);
}

// Holding "sp", the easy game's first search, on the fifth clock tick (8 s),
// finds "spell" with the first rime tried: both rainbows stand over the two
// tiles and fade in.
TEST_F(GameFrameTest, HintRainbowsStandOverTheHeldTileAndItsPartner) {
    platform::Screen& screen = OpenGame();
    Frames(4 * 60);
    Press(screen, "onset_1");
    Press(screen, "onset_1");
    Frames(4 * 60 - 1);
    const GameGen& game = *screen.FindBehaviour<GameGen>();
    EXPECT_EQ(game.fields().Get("hintShown"), "0");
    Frames(1);
    EXPECT_EQ(game.fields().Get("hintShown"), "1");
    EXPECT_EQ(game.fields().Get("curRimeNum"), "1");
    const auto hinted = [&](const char* tile) {
        return platform::Screen::BehaviourOn<board::TileBehaviour>(&Object(screen, tile))->fields().Get("isHint");
    };
    EXPECT_EQ(hinted("onset_1"), "1");
    EXPECT_EQ(hinted("rime_1"), "1");
    EXPECT_EQ(hinted("rime_2"), "0");

    Frames(10);
    const platform::UiObject& rainbowOnset = Object(screen, "rainbowOnset");
    const platform::UiObject& rainbowRime = Object(screen, "rainbowRime");
    EXPECT_TRUE(rainbowOnset.ActiveInHierarchy());
    EXPECT_TRUE(rainbowRime.ActiveInHierarchy());
    ExpectOver(rainbowOnset, Object(screen, "onset_1"));
    ExpectOver(rainbowRime, Object(screen, "rime_1"));
    EXPECT_NEAR(rainbowRime.image->color.a, 0.5f, 1e-4f);
}

}  // namespace
}  // namespace spellspin::game
