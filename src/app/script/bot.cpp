#include "app/script/bot.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>

#include "board/word_list.h"
#include "contracts/decimal.h"
#include "contracts/settings_keys.h"
#include "game/game_gen.h"
#include "app/script/script_host.h"
#include "app/script/taps.h"
#include "platform/backends/headless/scripted_services.h"
#include "platform/engine.h"
#include "platform/scene/ui_access.h"
#include "platform/screens/screen.h"

namespace spellspin::app {

namespace keys = contracts::keys;

void Bot::Step() { host_.Frame(engine_); }

int64_t Bot::Frame() const { return host_.scripted().clock().frame(); }

void Bot::FindSlots(platform::Screen& screen) {
    for (std::size_t i = 0; i < board::kSlotsPerRow; ++i) {
        const std::string k = std::to_string(i + 1);
        onsets_[i] = {screen.Find("onset_" + k), screen.Find("onset_" + k + "_text"), screen.Find("onset_" + k + "_value")};
        rimes_[i] = {screen.Find("rime_" + k), screen.Find("rime_" + k + "_text"), screen.Find("rime_" + k + "_value")};
    }
    words_ = screen.FindBehaviour<board::WordList>();
    searched_.clear();
    found_.reset();
}

std::optional<std::pair<const Bot::Slot*, const Bot::Slot*>> Bot::BestWord() {
    board_.clear();
    for (const auto* row : {&onsets_, &rimes_}) {
        for (const Slot& slot : *row) {
            // A letter and its points never hold a NUL, so each slot reads back alone.
            board_ += slot.text->label->text;
            board_ += '\0';
            board_ += slot.value->label->text;
            board_ += '\0';
        }
    }
    if (board_ == searched_) {
        return found_;
    }
    searched_ = board_;
    auto points = [](const Slot& s) { return contracts::ParseDecimalInt32(platform::Text(*s.value)).value_or(0); };
    int32_t best = -1;
    found_.reset();
    std::string word;
    for (const Slot& onset : onsets_) {
        const std::string& letters = onset.text->label->text;
        for (const Slot& rime : rimes_) {
            word.assign(letters).append(rime.text->label->text);
            if (!words_->IsWord(word)) {
                continue;
            }
            const int32_t value = points(onset) + points(rime);
            if (value > best) {
                best = value;
                found_ = std::pair{&onset, &rime};
            }
        }
    }
    return found_;
}

// Taps the onset and the rime of the most valuable word on the board; false
// when the board holds none.
bool Bot::TapBestWord() {
    const auto pair = BestWord();
    if (!pair) {
        return false;
    }
    // The same taps a player makes; a tile covered or out of reach fails like a missed tap.
    return !TapObject(engine_, host_, *pair->first->tile) && !TapObject(engine_, host_, *pair->second->tile);
}

void Bot::Start(bool hard) {
    auto& store = engine_.services().store();
    store.SetInt(keys::kProMode, hard ? 1 : 0);
    store.SetInt(keys::kPractice, 0);
    store.SetInt(keys::kDailyGameMode, 0);
    store.SetText(keys::kJewels, "0");
    engine_.screens().Open("Game");
    engine_.screens().ApplyPending();
}

int32_t Bot::Play(int32_t stopLevel) {
    int32_t level = 0;
    platform::Screen* const gameScreen = engine_.screens().current();
    if (gameScreen == nullptr) {
        return level;
    }
    FindSlots(*gameScreen);
    const auto* game = gameScreen->FindBehaviour<game::GameGen>();
    const int64_t start = Frame();
    // The game ends when its screen gives way to another; the name tells
    // them apart should the next one be made where the game's stood.
    auto playing = [&] {
        const platform::Screen* screen = engine_.screens().current();
        return game != nullptr && screen == gameScreen && screen->name() == "Game";
    };
    while (Frame() - start < kMaxFrames && playing()) {
        level = game->level();
        if (level >= stopLevel) {
            break;
        }
        if ((Frame() - start) % kTapFrames == 0 && !game->introRunning()) {
            TapBestWord();
        }
        Step();
    }
    return level;
}

BotGame Bot::PlayGame(bool hard) {
    Start(hard);
    const int64_t start = Frame();
    BotGame result;
    result.level = Play(std::numeric_limits<int32_t>::max());
    result.frames = Frame() - start;
    const auto& store = engine_.services().store();
    result.score = store.GetInt(keys::kTempScoreInt);
    result.jewels = store.GetInt(keys::kNumJewels);
    result.words = store.GetText(keys::kWordsMade);
    return result;
}

int32_t Bot::PlayToLevel(int32_t level, bool hard) {
    Start(hard);
    return Play(level);
}

void BotTally::Add(int32_t score) {
    ++counts_[score];
    ++games_;
    total_ += score;
}

BotSummary BotTally::Summary() const {
    BotSummary summary;
    if (games_ == 0) {
        return summary;
    }
    // The two middle games, counted from zero; the same one when the count is odd.
    const std::size_t low = (games_ - 1) / 2;
    const std::size_t high = games_ / 2;
    std::optional<int32_t> lowScore;
    std::size_t seen = 0;
    for (const auto& [score, count] : counts_) {
        seen += count;
        if (!lowScore && seen > low) {
            lowScore = score;
        }
        if (seen > high) {
            summary.median = (static_cast<double>(*lowScore) + score) / 2.0;
            break;
        }
    }
    summary.mean = static_cast<double>(total_) / static_cast<double>(games_);
    summary.best = counts_.rbegin()->first;
    return summary;
}

std::string DescribeGame(int index, const BotGame& game) {
    const auto count = std::count(game.words.begin(), game.words.end(), ',');
    std::string words = game.words;
    if (words.size() >= 2) {
        words.resize(words.size() - 2);
    }
    return "game " + std::to_string(index) + ": score " + std::to_string(game.score) + " level " +
           std::to_string(game.level) + " jewels " + std::to_string(game.jewels) + " words " +
           std::to_string(count) + (words.empty() ? "" : ": " + words);
}

std::string DescribeSummary(std::size_t count, const BotSummary& summary) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "games %zu: mean %.1f median %.1f best %d", count, summary.mean,
                  summary.median, summary.best);
    return buffer;
}

}  // namespace spellspin::app
