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

int64_t Bot::Frame() const { return host_.scripted().clock().frame(); }

void Bot::FindSlots(platform::Screen& screen) {
    for (std::size_t i = 0; i < board::kSlotsPerRow; ++i) {
        const std::string k = std::to_string(i + 1);
        onsets_[i] = {screen.Find("onset_" + k), screen.Find("onset_" + k + "_text"), screen.Find("onset_" + k + "_value")};
        rimes_[i] = {screen.Find("rime_" + k), screen.Find("rime_" + k + "_text"), screen.Find("rime_" + k + "_value")};
    }
    words_ = screen.FindBehaviour<board::WordList>();
    searched_ = false;
    found_.reset();
}

std::optional<std::pair<const Bot::Slot*, const Bot::Slot*>> Bot::BestWord() {
    // The letters and points of every slot, onsets first, against those of
    // the last search: a word usually changes two slots, and only the pairs
    // holding a changed slot are looked up again.
    std::array<bool, 2 * board::kSlotsPerRow> changed{};
    bool any = !searched_;
    std::size_t at = 0;
    for (std::size_t slot = 0; slot < changed.size(); ++slot) {
        const Slot& s = slot < board::kSlotsPerRow ? onsets_[slot] : rimes_[slot - board::kSlotsPerRow];
        for (const platform::UiObject* part : {s.text, s.value}) {
            std::string& seen = board_[at++];
            if (!searched_ || seen != part->label->text) {
                changed[slot] = true;
                seen = part->label->text;
            }
        }
        if (changed[slot]) {
            any = true;
            points_[slot] = contracts::ParseDecimalInt32(platform::Text(*s.value)).value_or(0);
        }
    }
    if (!any) {
        return found_;
    }
    std::string word;
    for (std::size_t o = 0; o < board::kSlotsPerRow; ++o) {
        for (std::size_t r = 0; r < board::kSlotsPerRow; ++r) {
            if (searched_ && !changed[o] && !changed[board::kSlotsPerRow + r]) {
                continue;
            }
            word.assign(onsets_[o].text->label->text).append(rimes_[r].text->label->text);
            values_[o][r] = words_->IsWord(word) ? std::optional<int32_t>(points_[o] + points_[board::kSlotsPerRow + r])
                                                 : std::nullopt;
        }
    }
    searched_ = true;
    // The most valuable word, the first of equals in board order.
    int32_t best = -1;
    found_.reset();
    for (std::size_t o = 0; o < board::kSlotsPerRow; ++o) {
        for (std::size_t r = 0; r < board::kSlotsPerRow; ++r) {
            if (values_[o][r] && *values_[o][r] > best) {
                best = *values_[o][r];
                found_ = std::pair{&onsets_[o], &rimes_[r]};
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
        const int64_t played = Frame() - start;
        if (played % kTapFrames == 0 && !game->introRunning()) {
            TapBestWord();
        }
        // Up to the next tap: what the loop reads changes only in a frame
        // that runs, and the host lets the others pass at once.
        host_.Advance(engine_, std::min(kTapFrames - played % kTapFrames, kMaxFrames - played));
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
