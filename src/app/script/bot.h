#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "board/tile.h"

namespace spellspin::board {
class WordList;
}

namespace spellspin::platform {
class Engine;
class Screen;
class UiObject;
}  // namespace spellspin::platform

namespace spellspin::app {

class ScriptHost;

// One game as the bot played it, read from what the game stored at its end.
struct BotGame {
    int32_t score = 0;
    int32_t level = 0;
    int32_t jewels = 0;
    std::string words;  // as stored under "words_made"
    int64_t frames = 0;
};

struct BotSummary {
    double mean = 0.0;
    double median = 0.0;
    int32_t best = 0;
};

// The scores of the games played so far, as many as each score was made:
// its size is bounded by the scores a game can reach, not by the games.
class BotTally {
public:
    void Add(int32_t score);
    std::size_t games() const { return games_; }
    BotSummary Summary() const;

private:
    std::map<int32_t, std::size_t> counts_;
    std::size_t games_ = 0;
    int64_t total_ = 0;
};

// Plays whole games through the same taps a player makes: it picks the best
// pair on the board that forms a word, or waits for the board to change. One
// tap every `tapFrames` frames, like a quick player.
class Bot {
public:
    Bot(platform::Engine& engine, ScriptHost& host) : engine_(engine), host_(host) {}

    BotGame PlayGame(bool hard);
    // Starts a game and plays it until it reaches `level`, leaving it
    // running there; the level it reached, lower when the game ended first.
    int32_t PlayToLevel(int32_t level, bool hard);

    static constexpr int64_t kTapFrames = 20;
    // No game lasts longer: 60 s plus 20 level bonuses of 30 s, with margin.
    static constexpr int64_t kMaxFrames = 60 * 60 * 15;

private:
    struct Slot {
        platform::UiObject* tile = nullptr;
        platform::UiObject* text = nullptr;
        platform::UiObject* value = nullptr;
    };
    void Start(bool hard);
    // Plays the game on screen until it ends or reaches `stopLevel`; its level.
    int32_t Play(int32_t stopLevel);
    void FindSlots(platform::Screen& screen);
    bool TapBestWord();
    // The best pair of the board as it stands; nothing when it holds no word.
    std::optional<std::pair<const Slot*, const Slot*>> BestWord();
    int64_t Frame() const;

    platform::Engine& engine_;
    ScriptHost& host_;
    std::array<Slot, board::kSlotsPerRow> onsets_{};
    std::array<Slot, board::kSlotsPerRow> rimes_{};
    const board::WordList* words_ = nullptr;
    // The board's letters and points the last search was made on (each
    // slot's letters, then its points, onsets first), whether one was made on
    // this game's board, each slot's points, each pair's value when it is a
    // word, and what the search found: the board stands still for most of a
    // game's taps, and looking words up is the bot's own dearest step.
    std::array<std::string, 4 * board::kSlotsPerRow> board_;
    bool searched_ = false;
    std::array<int32_t, 2 * board::kSlotsPerRow> points_{};
    std::array<std::array<std::optional<int32_t>, board::kSlotsPerRow>, board::kSlotsPerRow> values_{};
    std::optional<std::pair<const Slot*, const Slot*>> found_;
};

std::string DescribeGame(int index, const BotGame& game);
std::string DescribeSummary(std::size_t count, const BotSummary& summary);

}  // namespace spellspin::app
