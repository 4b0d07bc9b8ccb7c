/*
 * Checks that a tile's points label on the Game screen keeps clear of its letters. One test
 * compares rectangles of the freshly opened screen without running a frame. The other puts the
 * standard onsets and rimes into the text objects one by one and runs the layout audit over the
 * draw list, in both orientations and at two text sizes. Both find objects by name, so renaming
 * one in the screen's layout means changing the names here.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "board/inventories.h"
#include "contracts/settings_keys.h"
#include "game_engine_test.h"
#include "platform/device/display.h"
#include "platform/draw/layout_audit.h"
#include "platform/scene/ui_access.h"
#include "platform/screens/screen.h"

// The game screen's layout as it loads: where a tile's points stand.
namespace spellspin::game {
namespace {

using GameLayoutTest = testing::GameEngineTest;

// The points label lies inside its tile and clear of the tile's centre, where
// the letters are drawn.
TEST_F(GameLayoutTest, PointsStandInsideTheTileAndClearOfItsLetters) {
    platform::Screen& screen = Open("Game");

    // The picked displays name their labels in another way, so they are listed by hand; the loop
    // adds 2 x 12 tiles, which makes 26 pairs.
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
        // The sums below measure the label from the tile's centre, which holds only while the tile
        // is its parent.
        ASSERT_EQ(value->parent(), tile) << valueName;
        // x and y are the label's centre: in a tile 200 wide, halfW is 100, and a label 40 wide at
        // x = 70 spans 50 to 90, which fits.
        const platform::Rect& v = value->rect;
        const float halfW = tile->rect.width / 2;
        const float halfH = tile->rect.height / 2;
        EXPECT_LE(v.x + v.width / 2, halfW) << valueName;
        EXPECT_GE(v.x - v.width / 2, -halfW) << valueName;
        EXPECT_LE(v.y + v.height / 2, halfH) << valueName;
        EXPECT_GE(v.y - v.height / 2, -halfH) << valueName;
        // The centre is covered only when the label spans 0 on both axes. A label from 50 to 90
        // across does not, whatever its y.
        const bool coversCentre = v.x - v.width / 2 < 0 && v.x + v.width / 2 > 0 && v.y - v.height / 2 < 0 &&
                                  v.y + v.height / 2 > 0;
        EXPECT_FALSE(coversCentre) << valueName << " covers the letters";
    }
}

// Every onset and rime the board can deal, on a tile and on the picked
// displays, in either orientation and at the smallest and the largest text:
// the letters keep clear of the points on the badge and within their own
// box, whatever their length.
TEST_F(GameLayoutTest, EveryTileTextStandsClearOfItsPoints) {
    const board::Inventories inventories = board::Inventories::Standard();
    struct Place {
        const char* letters;
        const char* points;
        // Held by reference, so inventories must outlive places.
        const std::array<board::Inventory, 7>& texts;
    };
    const std::vector<Place> places{{"onset_1_text", "onset_1_value", inventories.onsets},
                                    {"rime_1_text", "rime_1_value", inventories.rimes},
                                    {"topOnsetText", "topOnsetValText", inventories.onsets},
                                    {"topRimeText", "topRimeValText", inventories.rimes}};
    for (const auto& [display, textSize] : {std::pair{platform::Display{1080, 1920}, 100},
                                            std::pair{platform::Display{1920, 1080}, 100},
                                            std::pair{platform::Display{1080, 1920}, 150},
                                            std::pair{platform::Display{1920, 1080}, 150}}) {
        // Display and text size are set before Open, so the screen loads with them; it is opened
        // again for each of the four combinations.
        engine_.services().display() = display;
        engine_.services().store().SetInt(contracts::keys::kTextSize, textSize);
        platform::Screen& screen = Open("Game");
        Frames(1);
        // No tile is picked in this test, so the two displays are switched on by hand to be drawn
        // and audited.
        screen.Find("onset_top")->SetActive(true);
        screen.Find("rime_top")->SetActive(true);
        for (const Place& place : places) {
            platform::UiObject& letters = *screen.Find(place.letters);
            // The points stay at one digit throughout; only the letters vary.
            platform::SetText(*screen.Find(place.points), "7");
            for (const board::Inventory& list : place.texts) {
                for (const std::string& text : list) {
                    // No frame runs between the new text and the audit, so the draw list is asked
                    // for again after each change.
                    platform::SetText(letters, text);
                    const auto& measurer = engine_.services().Get<platform::draw::TextMeasurer>();
                    for (const auto& finding : platform::draw::AuditLayout(engine_.CurrentDrawList(), measurer)) {
                        // The letters may be either side of a finding, so both are compared, by
                        // address. Findings between other objects do not fail this test.
                        EXPECT_TRUE(finding.object != &letters && finding.other != &letters)
                            << display.width << " x " << display.height << " at " << textSize << " %: \"" << text
                            << "\": "
                            << finding.Describe();
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace spellspin::game
