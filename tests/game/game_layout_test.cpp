#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_engine_test.h"
#include "platform/screens/screen.h"

// The game screen's layout as it loads: where a tile's points stand.
namespace spellspin::game {
namespace {

using GameLayoutTest = testing::GameEngineTest;

// The points label lies inside its tile and clear of the tile's centre, where
// the letters are drawn.
TEST_F(GameLayoutTest, PointsStandInsideTheTileAndClearOfItsLetters) {
    platform::Screen& screen = Open("Game");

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
