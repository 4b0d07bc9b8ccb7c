#pragma once

#include <array>
#include <string_view>

#include "platform/screens/behaviour.h"
#include "scores/statistics/game_record.h"
#include "scores/statistics/game_statistics.h"

namespace spellspin::scores {

// The menu's statistics page: each mode's figures, the words and the time
// of all games, a chart of the recent games and a histogram of all scores.
// The menu fills it each time it shows the page, so it never shows figures
// older than the last game.
class StatisticsPage final : public platform::Behaviour {
public:
    StatisticsPage(platform::UiObject& object, platform::Screen& screen);
    static constexpr std::string_view kTypeName = "StatisticsPage";

    void Load() override;
    // Reads the store and shows what it holds in the menu language.
    void Fill();

    // "reset statistics": asks first, since nothing brings the figures back.
    void ResetStatisticsPressed();

private:
    static constexpr std::size_t kColumns = 5;
    void FillTexts(int32_t language);
    void FillCharts(const GameStatistics& statistics);

    std::array<std::array<platform::UiObject*, kColumns>, kPlayModes> cells_{};
    std::array<platform::UiObject*, kPlayModes> modeNames_{};
    std::array<platform::UiObject*, kColumns> columnHeads_{};
    // The histogram's lowest scores under its bars.
    std::array<platform::UiObject*, kScoreBinFloors.size()> binFloors_{};
    platform::UiObject* title_ = nullptr;
    platform::UiObject* longestWord_ = nullptr;
    platform::UiObject* bestWord_ = nullptr;
    platform::UiObject* timePlayed_ = nullptr;
    platform::UiObject* recentCaption_ = nullptr;
    platform::UiObject* scoreCaption_ = nullptr;
    platform::UiObject* recentChart_ = nullptr;
    platform::UiObject* scoreChart_ = nullptr;
    platform::UiObject* dailyKey_ = nullptr;
    platform::UiObject* bestKey_ = nullptr;
    platform::UiObject* noGames_ = nullptr;
    platform::UiObject* resetText_ = nullptr;
};

}  // namespace spellspin::scores
