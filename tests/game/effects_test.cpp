/*
 * Checks the game's visual effects through their behaviours: square grid cells, particles shown by
 * way of an offscreen image, and the turning of tiles. The grid and particle tests use small
 * screens built from layout text, while the tile turn opens the Game screen and steps it frame by
 * frame. Results are read from the scene objects and from the behaviours' fields, which come back
 * as text.
 */
#include <gtest/gtest.h>

#include "game/effects/game_animations.h"
#include "game/effects/render_particles_effect.h"
#include "game/effects/scale_grid.h"
#include "game/game_gen.h"
#include "game_engine_test.h"
#include "platform/screens/load_error.h"
#include "platform/screens/screen.h"

namespace spellspin::game {
namespace {

class EffectsTest : public testing::GameEngineTest {
protected:
    // A screen of its own from layout text, loaded and started.
    std::unique_ptr<platform::Screen> Started(const std::string& json) {
        // Build leaves the screen unloaded; the load step and then the start step run here, so a
        // test sees the behaviours' results. The caller owns the screen.
        auto screen = Build(json);
        screen->RunLoad();
        screen->RunStart();
        return screen;
    }
};

TEST_F(EffectsTest, ScaleGridRoundsHalvesToEven) {
    struct Case {
        int32_t width;
        float share;
        int32_t side;
    };
    // 10 x 0.25 = 2.5 goes down to 2 and 14 x 0.25 = 3.5 goes up to 4; rounding halves up would
    // turn the first into 3.
    for (const Case& c : {Case{1080, 0.25f, 270}, Case{10, 0.25f, 2}, Case{14, 0.25f, 4}, Case{1080, 0.2f, 216}}) {
        EXPECT_EQ(ScaleGrid::CellSide(c.width, c.share), c.side) << c.width << " x " << c.share;
    }
}

TEST_F(EffectsTest, ScaleGridMakesSquareCellsAndLaysThemOut) {
    // Set before the screen is loaded, since the cell side is a share of the display's width: 1080
    // x 0.25 = 270, in place of the layout's 100 x 50.
    engine_.services().display() = {1080, 1920};
    auto screen = Started(R"({"objects": [{"name": "grid", "grid": {"columns": 2, "cell": [100, 50]},
        "behaviours": [{"type": "ScaleGrid", "fields": {"widthPercentage": 0.25}}],
        "children": [{"name": "a"}, {"name": "b"}]}]})");
    const platform::UiObject& grid = *screen->Find("grid");
    EXPECT_FLOAT_EQ(grid.grid->cellWidth, 270.0f);
    EXPECT_FLOAT_EQ(grid.grid->cellHeight, 270.0f);
    EXPECT_FLOAT_EQ(screen->Find("a")->rect.width, 270.0f);
    // Two columns and no spacing in the layout put b exactly one cell to the right of a.
    EXPECT_FLOAT_EQ(screen->Find("b")->rect.x - screen->Find("a")->rect.x, 270.0f);
}

TEST_F(EffectsTest, ParticlesDrawIntoAnOffscreenImageShownByTheTarget) {
    auto screen = Started(R"({"objects": [{"name": "shown", "image": {"sprite": ""}},
        {"name": "effects", "behaviours": [{"type": "RenderParticlesEffect",
            "fields": {"targetImage": "shown", "imageWidth": 128}}]}]})");
    auto* effect = screen->FindBehaviour<RenderParticlesEffect>();
    ASSERT_NE(effect, nullptr);
    // The name carries the object, here "effects", and the image size. The layout gives only the
    // width 128, so the 256 comes from the behaviour.
    EXPECT_EQ(effect->fields().Get("renderTexture"), "offscreen:effects:128x256:d32");
    EXPECT_EQ(screen->Find("shown")->image->sprite, "offscreen:effects:128x256:d32");
}

TEST_F(EffectsTest, ParticlesWithoutATargetImageFailToLoad) {
    EXPECT_THROW(Started(R"({"objects": [{"name": "effects", "behaviours": [{"type": "RenderParticlesEffect",
        "fields": {"targetImage": "missing"}}]}]})"),
                 platform::LoadError);
}

TEST_F(EffectsTest, TileTurnRunsTwoStepsEachWayAndSparesAHeldOnset) {
    platform::Screen& screen = Open("Game");
    auto& game = *screen.FindBehaviour<GameGen>();
    auto& turn = *screen.FindBehaviour<GameAnimations>();
    const auto field = [&](const char* name) { return turn.fields().Get(name); };
    platform::UiObject* onset = screen.Find("onset_2");
    platform::UiObject* rime = screen.Find("rime_3");
    // Set before the turn begins: both tiles are handed over below, yet only the rime may rotate.
    // The call returns nullopt when the field took the value.
    ASSERT_EQ(game.fields().Set("onsetHeld", true), std::nullopt);
    turn.TurnTile(board::TileKind::kOnset, onset);
    turn.TurnTile(board::TileKind::kRime, rime);
    turn.beginRotate();
    EXPECT_EQ(field("finishedRotation"), "0");

    Frames(2);
    EXPECT_EQ(field("curY"), "150");
    EXPECT_FLOAT_EQ(rime->rotationY, 150.0f);
    EXPECT_FLOAT_EQ(onset->rotationY, 0.0f);
    EXPECT_FALSE(turn.AtHalfway());

    // The third frame ends the first half; the controller's frame step sees
    // the halfway point on the next frame and starts the second half.
    Frames(1);
    EXPECT_TRUE(turn.AtHalfway());
    Frames(1);
    EXPECT_EQ(field("startFinish"), "1");
    EXPECT_FALSE(turn.AtHalfway());
    EXPECT_EQ(field("curY"), "75");
    // Six frames in all: three to the halfway point, one that leaves the second half at 75 and two
    // that bring it to 0.
    Frames(2);
    EXPECT_EQ(field("finishedRotation"), "1");
    EXPECT_EQ(field("curY"), "0");
    EXPECT_FLOAT_EQ(rime->rotationY, 0.0f);
    // The held onset stays registered after the turn, while the rime is let go.
    EXPECT_EQ(field("onsetObject"), "onset_2");
    EXPECT_EQ(field("rimeObject"), "none");
}

}  // namespace
}  // namespace spellspin::game
