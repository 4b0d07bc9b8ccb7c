/*
 * Puts a user name and a score into the settings store, opens the Game Over screen, runs two
 * frames and counts how often the name stands in the current draw list. The store is filled before
 * Open, so the values are there when the screen starts.
 */
#include <gtest/gtest.h>

#include <string>

#include "contracts/settings_keys.h"
#include "game_engine_test.h"
#include "platform/draw/draw_list.h"
#include "platform/store/settings_store.h"

namespace spellspin::game {
namespace {

class GameOverNameTest : public testing::GameEngineTest {
protected:
    // How many times the drawn frame shows `text`, as a label or as a field.
    int TimesDrawn(const std::string& text) {
        const platform::draw::DrawList& list = engine_.CurrentDrawList();
        int times = 0;
        for (const platform::draw::Item& item : list.items) {
            if (item.label != nullptr && item.label->text == text) {
                ++times;
            }
            // Not an else: an item whose label and input both show the text counts twice.
            if (item.input && list.inputs[*item.input].shown == text) {
                ++times;
            }
        }
        return times;
    }
};

TEST_F(GameOverNameTest, TheSignedInNameIsDrawnOnce) {
    platform::SettingsStore& store = engine_.services().store();
    store.SetText(contracts::keys::kUsername, "Ann");
    store.SetText(contracts::keys::kTempScore, "12");
    store.SetInt(contracts::keys::kTempScoreInt, 12);
    Open("Game Over");
    Frames(2);
    EXPECT_EQ(TimesDrawn("Ann"), 1);
}

}  // namespace
}  // namespace spellspin::game
