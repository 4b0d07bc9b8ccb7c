/*
 * Registers verbs for watching and shaping a run: they report sounds, log lines and announcements,
 * set the window size and safe area, and let a bot play. The reporting verbs drain their source,
 * so an entry is reported by one call and not again by the next. The bot verbs build a Bot for the
 * one command and drive the same engine and host as the other verbs.
 */
#include <array>

#include "app/script/script_driver.h"
#include "platform/access/announcements.h"

#include "app/script/bot.h"
#include "app/script/driver_text.h"
#include "contracts/decimal.h"
#include "platform/device/display.h"

namespace spellspin::app {

using platform::UiObject;

void ScriptDriver::RegisterToolVerbs() {
    Query("sounds", 0, [this](const Args&) { return DescribeSounds(scripted_.audio().Drain()); });
    Query("log", 0, [this](const Args&) { return Join(engine_.log().Drain(), " | "); });
    Query("announced", 0, [this](const Args&) {
        std::vector<std::string> said;
        for (const auto& line : engine_.services().Get<platform::Announcements>().Drain()) {
            // Urgent lines are marked, so an urgent A followed by a plain B prints as "alert: A |
            // B".
            said.push_back((line.urgent ? "alert: " : "") + line.text);
        }
        return said.empty() ? std::string("none") : Join(said, " | ");
    });
    Command("size", 1, [this](const Args& a) -> std::optional<std::string> {
        const auto x = a[0].find('x');
        auto w = contracts::ParseDecimalInt32(a[0].substr(0, x));
        // The check for a missing x is needed: npos + 1 wraps to 0, so "800" would otherwise be
        // read as both width and height.
        auto h = x == std::string::npos ? std::nullopt : contracts::ParseDecimalInt32(a[0].substr(x + 1));
        if (!w || !h || *w <= 0 || *h <= 0) {
            return "size needs WIDTHxHEIGHT in pixels";
        }
        // The host does the resizing, and its error, if it has one, becomes the verb's.
        return host_->Resize(engine_, *w, *h);
    });
    // safe-area LEFT TOP RIGHT BOTTOM: the insets of a phone's notch and home
    // indicator, in window pixels, as the browser would report them; the
    // next frame fits the canvas inside.
    Command("safe-area", 4, [this](const Args& a) -> std::optional<std::string> {
        // Collected here first, so a bad argument leaves the display's earlier insets as they
        // were.
        std::array<int32_t, 4> insets{};
        for (std::size_t i = 0; i < insets.size(); ++i) {
            const auto inset = contracts::ParseDecimalInt32(a[i]);
            if (!inset || *inset < 0) {
                return "safe-area needs LEFT TOP RIGHT BOTTOM in pixels, each 0 or more";
            }
            insets[i] = *inset;
        }
        platform::Display& display = engine_.services().display();
        // Left and right share the width, top and bottom the height, and at least one pixel must
        // remain. In a window 400 wide, 200 and 200 are refused but 199 and 200 pass.
        if (insets[0] + insets[2] >= display.width || insets[1] + insets[3] >= display.height) {
            return "safe-area leaves nothing of a " + std::to_string(display.width) + "x" +
                   std::to_string(display.height) + " window";
        }
        display.safeArea = {insets[0], insets[1], insets[2], insets[3]};
        return std::nullopt;
    });
    verbs_["play-bot"] = [this](const Args& a) -> Outcome {
        if (a.empty() || a.size() > 2 || (a.size() == 2 && a[1] != "easy" && a[1] != "hard")) {
            return {{}, "play-bot needs: play-bot GAMES [easy|hard]"};
        }
        const int32_t games = ParseInt(a[0]);
        if (games < 1 || games > 100000) {
            return {{}, "play-bot plays 1 to 100000 games"};
        }
        // One bot and one tally serve all the games, so the summary covers the whole command.
        Bot bot(engine_, *host_);
        BotTally tally;
        Outcome out;
        for (int32_t i = 1; i <= games; ++i) {
            // Leaving the mode out plays the same as "easy".
            const BotGame game = bot.PlayGame(a.size() == 2 && a[1] == "hard");
            tally.Add(game.score);
            // Each game's line is emitted as soon as that game ends; only the summary waits for
            // the loop to finish.
            Emit(out, DescribeGame(i, game));
        }
        out.output.push_back(DescribeSummary(tally.games(), tally.Summary()));
        return out;
    };
    // play-to-level LEVEL [easy|hard]: a game the bot plays up to that level
    // and leaves running; prints the level it reached.
    verbs_["play-to-level"] = [this](const Args& a) -> Outcome {
        if (a.empty() || a.size() > 2 || (a.size() == 2 && a[1] != "easy" && a[1] != "hard")) {
            return {{}, "play-to-level needs: play-to-level LEVEL [easy|hard]"};
        }
        // An unreadable level comes back empty and gets the same error as one out of range.
        const auto level = contracts::ParseDecimalInt32(a[0]);
        if (!level || *level < 1 || *level > 100) {
            return {{}, "play-to-level plays to a level from 1 to 100"};
        }
        Bot bot(engine_, *host_);
        return {{std::to_string(bot.PlayToLevel(*level, a.size() == 2 && a[1] == "hard"))}, {}};
    };
}

}  // namespace spellspin::app
