#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/behaviours.h"
#include "platform/engine.h"
#include "platform/screens/screen.h"

// The game screen's layout as it loads: where a tile's points stand.
namespace spellspin::game {
namespace {

platform::EngineConfig QuietConfig() {
    platform::EngineConfig config;
    config.logToStderr = false;
    return config;
}

// The points label lies inside its tile and clear of the tile's centre, where
// the letters are drawn.
TEST(GameLayoutTest, PointsStandInsideTheTileAndClearOfItsLetters) {
    platform::Engine engine(QuietConfig());
    app::RegisterAllBehaviours(engine.registry());
    engine.screens().Open("Game");
    const auto error = engine.screens().ApplyPending();
    ASSERT_FALSE(error) << *error;
    platform::Screen& screen = *engine.screens().current();

    std::vector<std::pair<std::string, std::string>> tiles = {{"onset_top", "topOnsetValText"},
                                                              {"rime_top", "topRimeValText"}};
    for (int k = 1; k <= 12; ++k) {
        for (const char* row : {"onset_", "rime_"}) {
            const std::string tile = row + std::to_string(k);
            tiles.emplace_back(tile, tile + "_value");
        }
    }
    for (const auto& [tileName, valueName] : tiles) {
        const platform::UiObject* tile = screen.Find(tileName);
        const platform::UiObject* value = screen.Find(valueName);
        ASSERT_NE(tile, nullptr) << tileName;
        ASSERT_NE(value, nullptr) << valueName;
        ASSERT_EQ(value->parent(), tile) << valueName;
        const platform::Rect& v = value->rect;
        const float halfW = tile->rect.width / 2;
        const float halfH = tile->rect.height / 2;
        EXPECT_LE(v.x + v.width / 2, halfW) << valueName;
        EXPECT_GE(v.x - v.width / 2, -halfW) << valueName;
        EXPECT_LE(v.y + v.height / 2, halfH) << valueName;
        EXPECT_GE(v.y - v.height / 2, -halfH) << valueName;
        const bool coversCentre = v.x - v.width / 2 < 0 && v.x + v.width / 2 > 0 && v.y - v.height / 2 < 0 &&
                                  v.y + v.height / 2 > 0;
        EXPECT_FALSE(coversCentre) << valueName << " covers the letters";
    }
}

}  // namespace
}  // namespace spellspin::game
