#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

#include "app/script/script_driver.h"
#include "app/script/script_host.h"
#include "app/script/taps.h"
#include "board/word_list.h"
#include "contracts/settings_keys.h"
#include "game/game_gen.h"
#include "platform/engine.h"
#include "platform/scene/ui_access.h"
#include "platform/screens/screen.h"

namespace spellspin::app {
namespace {

namespace keys = contracts::keys;
using platform::UiObject;

// The driver's headless host, made to run every frame: the same game
// stepped frame by frame, to hold the frames that pass against.
class SteppingHost final : public ScriptHost {
public:
    std::unique_ptr<platform::Backend> MakeBackend(const DriverOptions& options) override {
        return inner_->MakeBackend(options);
    }
    platform::ScriptedServices& scripted() override { return inner_->scripted(); }
    platform::LocalFacebook& facebook() override { return inner_->facebook(); }
    platform::LocalAppleSignIn& apple() override { return inner_->apple(); }
    std::optional<std::string> QueueTap(float x, float y) override { return inner_->QueueTap(x, y); }
    std::optional<std::string> QueueKey(const platform::InputEvent& key, const std::string& text) override {
        return inner_->QueueKey(key, text);
    }
    std::optional<std::string> Resize(platform::Engine& engine, int32_t width, int32_t height) override {
        return inner_->Resize(engine, width, height);
    }
    std::optional<std::string> Stopped() override { return inner_->Stopped(); }
    void Idle(platform::Engine& engine) override { inner_->Idle(engine); }

protected:
    bool MayPass() const override { return false; }

private:
    std::unique_ptr<ScriptHost> inner_ = MakeHeadlessHost();
};

std::string Bits(float value) { return std::to_string(std::bit_cast<uint32_t>(value)); }

// The screen as it stands, twice over: whole, to the bit, and only what
// the game's own rules change (its texts and the clock's next call), which
// they do in frames that run. What effects change in every frame (where a
// jewel stands, a highlight shown, the ring's picture) is made up for the
// frames that pass, and is in the whole.
struct Shown {
    std::size_t whole = 0;
    std::size_t steps = 0;
    friend bool operator==(const Shown&, const Shown&) = default;
};

void Describe(const UiObject& o, std::string& whole, std::string& steps) {
    std::string part = o.name();
    if (o.label) {
        part += "[" + o.label->text + "]";
    }
    steps += part;
    whole += part + (o.activeSelf() ? "+" : "-");
    if (o.image) {
        whole += "<" + o.image->sprite + ">";
    }
    for (float f : {o.rect.x, o.rect.y, o.rect.z, o.rect.width, o.rect.height, o.rotationY}) {
        whole += Bits(f) + ",";
    }
    if (o.label) {
        whole += Bits(o.label->color.a);
    }
    if (o.image) {
        whole += Bits(o.image->color.a);
    }
    whole += ";";
    for (const auto& child : o.children()) {
        Describe(*child, whole, steps);
    }
}

Shown Look(platform::Engine& engine) {
    std::string whole;
    std::string steps;
    const platform::Scheduler& scheduler = engine.services().scheduler();
    const int64_t nextCallUs = scheduler.GameTimeUs() + scheduler.RealUsUntilNextCall().value_or(-1);
    steps = engine.screens().current()->name() + "@" + std::to_string(nextCallUs);
    whole = steps + "/" + std::to_string(scheduler.GameTimeUs()) + "/" + std::to_string(scheduler.RunningTimeUs()) +
            "/" + std::to_string(engine.updates());
    Describe(engine.screens().current()->root(), whole, steps);
    return {std::hash<std::string>{}(whole), std::hash<std::string>{}(steps)};
}

struct QuietCase {
    std::string name;
    friend void PrintTo(const QuietCase& c, std::ostream* os) { *os << c.name; }
    bool hard = false;
    bool calm = false;
    uint64_t seed = 1;
    int32_t seconds = 20;  // on the game's clock
    int64_t rate = 60;     // of the display, in frames a second
};

// One game played by the same taps on the same frames: every 20 frames
// after the intro, the first word on the board, then a pair that is
// often none, so both highlights, jewels, turns and reveals come up; a
// pause lets hints come. What the screen shows is looked at before every
// advance.
struct Played {
    std::map<int64_t, Shown> looks;
    bool ended = false;
    std::string result;  // the score and the words
    int64_t frames = 0;
};

UiObject& Slot(platform::Screen& screen, const std::string& row, int32_t k) {
    return *screen.Find(row + "_" + std::to_string(k));
}

std::string Letters(platform::Screen& screen, const std::string& row, int32_t k) {
    return platform::Text(*screen.Find(row + "_" + std::to_string(k) + "_text"));
}

// The even taps take the first word on the board, the odd ones a pair
// picked by count, which is seldom a word.
void TapWordOrNot(platform::Engine& engine, ScriptHost& host, platform::Screen& screen, int32_t tap) {
    std::pair<int32_t, int32_t> pair{tap % 12 + 1, (tap * 7) % 12 + 1};
    const auto* words = screen.FindBehaviour<board::WordList>();
    bool found = tap % 2 != 0;
    for (int32_t o = 1; o <= 12 && !found; ++o) {
        for (int32_t r = 1; r <= 12 && !found; ++r) {
            if (words->IsWord(Letters(screen, "onset", o) + Letters(screen, "rime", r))) {
                pair = {o, r};
                found = true;
            }
        }
    }
    // A tap that cannot land (a tile covered while it turns) is a miss, as for a player.
    if (!TapObject(engine, host, Slot(screen, "onset", pair.first))) {
        TapObject(engine, host, Slot(screen, "rime", pair.second));
    }
}

Played Play(const QuietCase& c, std::unique_ptr<ScriptHost> host) {
    DriverOptions options;
    options.seed = c.seed;
    ScriptDriver driver(options, std::move(host));
    driver.host().scripted().clock().SetRate(c.rate);
    platform::Engine& engine = driver.engine();
    auto& store = engine.services().store();
    store.SetInt(keys::kProMode, c.hard ? 1 : 0);
    store.SetInt(keys::kReducedMotion, c.calm ? 1 : 0);
    store.SetInt(keys::kPractice, 0);
    store.SetInt(keys::kDailyGameMode, 0);
    engine.screens().Open("Game");
    engine.screens().ApplyPending();
    platform::Screen* screen = engine.screens().current();
    auto* game = screen->FindBehaviour<game::GameGen>();
    // A short clock, so a game that levels up little ends inside the test.
    EXPECT_FALSE(game->fields().Set("timeLeft", nlohmann::json(c.seconds)).has_value());

    const platform::FrameClock& clock = driver.host().scripted().clock();
    const int64_t start = clock.frame();
    constexpr int64_t kTapFrames = 20;
    constexpr int64_t kMostFrames = 80 * 60;
    Played played;
    int32_t taps = 0;
    while (engine.screens().current() == screen && clock.frame() - start < kMostFrames) {
        const int64_t frame = clock.frame() - start;
        // Every third pair of taps another word comes half way, while the
        // last word's highlights still run.
        const bool quick = frame % (3 * kTapFrames) == kTapFrames / 2;
        // A pause of eleven seconds lets the easy game show a hint and fade it.
        const bool pause = frame >= 600 && frame < 1260;
        if ((frame % kTapFrames == 0 || quick) && !pause && !game->introRunning()) {
            TapWordOrNot(engine, driver.host(), *screen, quick ? 0 : taps++);
        }
        played.looks[frame] = Look(engine);
        const int64_t toQuick = (3 * kTapFrames + kTapFrames / 2 - frame % (3 * kTapFrames)) % (3 * kTapFrames);
        driver.host().Advance(engine, std::min(kTapFrames - frame % kTapFrames, toQuick == 0 ? 3 * kTapFrames : toQuick));
    }
    played.frames = clock.frame() - start;
    played.ended = engine.screens().current() != screen;
    const auto& stored = engine.services().store();
    played.result = played.ended ? stored.GetText(keys::kTempScoreInt) + ": " + stored.GetText(keys::kWordsMade)
                                 : platform::Text(*screen->Find("score_text")) + " after " +
                                       std::to_string(game->WordsMadeCount()) + " words";
    return played;
}

class QuietFramesTest : public ::testing::TestWithParam<QuietCase> {};

TEST_P(QuietFramesTest, FramesThatPassLeaveTheGameAsSteppingEachFrameDoes) {
    const Played stepped = Play(GetParam(), std::make_unique<SteppingHost>());
    const Played passed = Play(GetParam(), MakeHeadlessHost());

    EXPECT_EQ(passed.frames, stepped.frames);
    EXPECT_EQ(passed.ended, stepped.ended);
    EXPECT_EQ(passed.result, stepped.result);
    // Where the game ran its frames, it stands as the stepped one did then.
    for (const auto& [frame, look] : passed.looks) {
        const auto it = stepped.looks.find(frame);
        ASSERT_NE(it, stepped.looks.end()) << "frame " << frame;
        EXPECT_TRUE(it->second == look) << "frame " << frame;
    }
    // Each call of the clock and each text the rules changed changed on a
    // frame that ran, and so on the same frame.
    const Shown* before = nullptr;
    for (const auto& [frame, look] : stepped.looks) {
        if (before != nullptr && look.steps != before->steps) {
            EXPECT_TRUE(passed.looks.contains(frame)) << "a change of frame " << frame << " fell in passed frames";
        }
        before = &look;
    }
    if (platform::Engine::PaysEveryUpdate(1'000'000 / GetParam().rate)) {
        // Most frames passed: what is compared is the passing, not a host
        // that happened to run them all.
        EXPECT_LT(passed.looks.size() * 2, stepped.looks.size());
    } else {
        // So slow a display lets time go in frames that need too many
        // updates; each such frame runs.
        EXPECT_EQ(passed.looks.size(), stepped.looks.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Games, QuietFramesTest,
                         ::testing::Values(QuietCase{"Easy", false, false, 3}, QuietCase{"Hard", true, false, 8, 50},
                                           QuietCase{"CalmMotion", false, true, 5},
                                           // Two updates a frame; and six, more than a frame may run.
                                           QuietCase{"ThirtyHertz", false, false, 6, 20, 30},
                                           QuietCase{"TenHertz", false, false, 4, 20, 10}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace spellspin::app
