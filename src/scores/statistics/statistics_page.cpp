/*
 * Shows the stored statistics in objects found by name. Load looks the objects up once and keeps
 * the pointers, so it has to run before Fill. Fill reads the store, sets the labels through
 * FillTexts, writes the figures and ends with FillCharts; a confirmed reset clears the store and
 * calls Fill again. Rows and columns are matched by index alone, so the name arrays, the texts and
 * the statistics must keep one order.
 */
#include "scores/statistics/statistics_page.h"

#include <algorithm>
#include <string>

#include "contracts/settings_keys.h"
#include "platform/dialogs/dialogs.h"
#include "platform/scene/ui_access.h"
#include "platform/store/settings_store.h"
#include "platform/widgets/bar_chart.h"
#include "scores/statistics/statistics_store.h"
#include "scores/statistics/statistics_texts.h"

namespace spellspin::scores {

namespace keys = contracts::keys;
using platform::UiObject;

namespace {

// The order is that of PlayMode, because the row number also indexes statistics.modes and
// texts.modes. The strings are prefixes: "statsEasy" and "Best" together name the object
// "statsEasyBest".
constexpr std::array<std::string_view, kPlayModes> kModeRows{"statsEasy", "statsHard", "statsPractice",
                                                             "statsDaily"};
// The same order as the figures array in Fill and as texts.columns; a change in one place alone
// would put numbers under the wrong head.
constexpr std::array<std::string_view, 5> kColumnNames{"Played", "Best", "Average", "Level", "Words"};

// Bars a light page panel shows plainly; high contrast darkens them.
platform::BarChartLook ChartLook(bool highContrast) {
    if (highContrast) {
        return {"chartBar", {0.05f, 0.12f, 0.35f, 1}, {0.0f, 0.3f, 0.1f, 1}, {0.55f, 0.25f, 0.0f, 1}};
    }
    return {"chartBar", {0.25f, 0.4f, 0.7f, 1}, {0.15f, 0.55f, 0.3f, 1}, {0.9f, 0.55f, 0.1f, 1}};
}

std::string WithValue(std::string_view name, const std::string& value, int32_t language) {
    // The dash keeps a label from ending at its colon when there is no value yet.
    return LabelledValue(name, value.empty() ? "-" : value, language);
}

}  // namespace

StatisticsPage::StatisticsPage(platform::UiObject& object, platform::Screen& screen) : Behaviour(object, screen) {
    AddOperations<StatisticsPage>({{"ResetStatisticsPressed", &StatisticsPage::ResetStatisticsPressed}});
}

void StatisticsPage::Load() {
    for (std::size_t row = 0; row < kModeRows.size(); ++row) {
        modeNames_[row] = &Require(std::string(kModeRows[row]) + "Name");
        for (std::size_t column = 0; column < kColumns; ++column) {
            cells_[row][column] = &Require(std::string(kModeRows[row]) + std::string(kColumnNames[column]));
        }
    }
    for (std::size_t column = 0; column < kColumns; ++column) {
        columnHeads_[column] = &Require("statsHead" + std::string(kColumnNames[column]));
    }
    title_ = &Require("statisticsTitleText");
    longestWord_ = &Require("statsLongestWord");
    bestWord_ = &Require("statsBestWord");
    timePlayed_ = &Require("statsTimePlayed");
    recentCaption_ = &Require("statsRecentCaption");
    scoreCaption_ = &Require("statsScoreCaption");
    recentChart_ = &Require("statsRecentChart");
    scoreChart_ = &Require("statsScoreChart");
    dailyKey_ = &Require("statsDailyKey");
    bestKey_ = &Require("statsBestKey");
    noGames_ = &Require("statsNoGames");
    resetText_ = &Require("statsResetText");
    // Object names count from 1 and the array from 0, so the seven floors are "statsBin1" to
    // "statsBin7".
    for (std::size_t bin = 0; bin < binFloors_.size(); ++bin) {
        binFloors_[bin] = &Require("statsBin" + std::to_string(bin + 1));
    }
}

void StatisticsPage::Fill() {
    const GameStatistics statistics = ReadStatistics(store());
    const int32_t language = store().GetInt(keys::kLang);
    // The labels go first because FillTexts gives bestKey_ its bare word, which FillCharts then
    // replaces with the word and the score; the other way round the score would be lost.
    FillTexts(language);
    for (std::size_t row = 0; row < kModeRows.size(); ++row) {
        const ModeStatistics& mode = statistics.modes[row];
        // The average is worked out here from the last scores; the other four figures are stored
        // as they are.
        const std::array<int32_t, kColumns> figures{mode.played, mode.best, AverageOfLastScores(mode),
                                                    mode.bestLevel, mode.words};
        for (std::size_t column = 0; column < kColumns; ++column) {
            // A game left early still raises the played count, so column 0 shows its number in any
            // case. The other columns need a finished game, and an empty lastScores means there
            // was none, so a dash appears instead of a misleading 0.
            const bool none = column > 0 && mode.lastScores.empty();
            platform::SetText(*cells_[row][column], none ? "-" : std::to_string(figures[column]));
        }
    }
    const StatisticsTexts& texts = StatisticsTextsFor(language);
    platform::SetText(*longestWord_, WithValue(texts.longestWord, statistics.longestWord, language));
    // A missing word stays empty so that WithValue turns it into a dash instead of " (0)"; a word
    // "quartz" worth 24 points reads "quartz (24)".
    const std::string bestWord = statistics.bestWord.empty()
                                     ? std::string{}
                                     : statistics.bestWord + " (" + std::to_string(statistics.bestWordPoints) + ")";
    platform::SetText(*bestWord_, WithValue(texts.bestWord, bestWord, language));
    platform::SetText(*timePlayed_, WithValue(texts.timePlayed, TimePlayedText(statistics.secondsPlayed, language), language));
    FillCharts(statistics);
}

void StatisticsPage::FillTexts(int32_t language) {
    const StatisticsTexts& texts = StatisticsTextsFor(language);
    platform::SetText(*title_, texts.title);
    for (std::size_t row = 0; row < kModeRows.size(); ++row) {
        platform::SetText(*modeNames_[row], texts.modes[row]);
    }
    for (std::size_t column = 0; column < kColumns; ++column) {
        platform::SetText(*columnHeads_[column], texts.columns[column]);
    }
    platform::SetText(*recentCaption_, texts.recentChart);
    platform::SetText(*scoreCaption_, texts.scoreChart);
    platform::SetText(*dailyKey_, texts.daily);
    platform::SetText(*bestKey_, texts.best);
    platform::SetText(*noGames_, texts.noGames);
    platform::SetText(*resetText_, texts.reset);
}

void StatisticsPage::FillCharts(const GameStatistics& statistics) {
    const platform::BarChartLook look = ChartLook(store().GetInt(keys::kHighContrast) == 1);
    std::vector<platform::ChartBar> recent;
    // max_element returns the first of equal maxima and the list runs oldest first, so on a tie
    // the older game is marked. For an empty list it returns end(), which the test before the
    // key's text relies on.
    const auto best = std::max_element(statistics.recent.begin(), statistics.recent.end(),
                                       [](const RecentGame& a, const RecentGame& b) { return a.score < b.score; });
    for (auto game = statistics.recent.begin(); game != statistics.recent.end(); ++game) {
        // The best bar is found by comparing iterators, not scores, so one bar is marked even when
        // several games share the top score.
        recent.push_back({game->score, game->mode == PlayMode::Daily, game == best});
    }
    platform::LayOutBarChart(*recentChart_, recent, GameStatistics::kRecentGames, look);
    // The key gives the best bar's score in words too, for a screen reader.
    if (best != statistics.recent.end()) {
        const int32_t language = store().GetInt(keys::kLang);
        platform::SetText(*bestKey_, LabelledValue(StatisticsTextsFor(language).best, std::to_string(best->score),
                                                   language));
    }
    std::vector<platform::ChartBar> bins;
    for (const int32_t count : statistics.scoreBins) {
        // Neither mark applies here, since a histogram bar mixes games of all modes.
        bins.push_back({count, false, false});
    }
    // WithGame adds a finished game to the recent list and to a bar alike, so the recent list
    // answers for both charts. The "no games" text shows exactly when the keys and the floors are
    // hidden.
    const bool any = !statistics.recent.empty();
    // Without games the chart gets an empty list rather than seven bars of 0, while the size
    // passed stays seven.
    platform::LayOutBarChart(*scoreChart_, any ? bins : std::vector<platform::ChartBar>{}, bins.size(), look);
    noGames_->SetActive(!any);
    for (UiObject* key : {dailyKey_, bestKey_}) {
        key->SetActive(any);
    }
    for (UiObject* floor : binFloors_) {
        floor->SetActive(any);
    }
}

void StatisticsPage::ResetStatisticsPressed() {
    const StatisticsTexts& texts = StatisticsTextsFor(store().GetInt(keys::kLang));
    // Pressing the button deletes nothing by itself; that waits for the first handler. The handler
    // captures this, so the page must still exist when it runs.
    services().Get<platform::Dialogs>().Show(*this, platform::Dialog{std::string(texts.resetTitle),
                                                                     std::string(texts.resetQuestion),
                                                                     {{std::string(texts.yes),
                                                                       [this] {
                                                                           // The store is cleared before Fill reads it again;
                                                                           // in the other order the page would keep showing the
                                                                           // old figures.
                                                                           ResetStatistics(store());
                                                                           Fill();
                                                                       }},
                                                                      {std::string(texts.no), [] {}}}});
}

}  // namespace spellspin::scores
