#pragma once

#include <string>
#include <string_view>

#include "game/guide/guide_steps.h"
#include "platform/screens/behaviour.h"
#include "platform/time/clock_hold.h"

namespace spellspin::board {
class WordList;
}

namespace spellspin::game {

class GameGen;

// The very first game's guide over the real board, on an object that stays
// shown (its ring and panel are what show and hide): an onset, a rime that
// makes a word with it, holding a tile, the clock and the jewels. It starts
// once the intro count is over, when the store asks for it, and holds the
// clock until it ends; the board answers taps as ever, and each step waits
// for the player's own. A ring marks what the step is about and the panel
// stands on the other half of the screen, so it never covers that.
class FirstGameGuide final : public platform::Behaviour {
public:
    FirstGameGuide(platform::UiObject& object, platform::Screen& screen);
    static constexpr std::string_view kTypeName = "FirstGameGuide";

    void Load() override;
    void Start() override;
    void Update() override;
    // Waiting for the intro count, or done; a step under way runs.
    int64_t UpdatesToPass() const override;

    void GuideNext();
    void GuideSkip();

private:
    void Begin();
    void Show();
    void End();
    void ShowParts(bool shown);
    // The tile or counter the step is about; null when there is none.
    platform::UiObject* Target();
    BoardTexts Board() const;
    void PlaceAround(platform::UiObject& target);

    GameGen* game_ = nullptr;
    board::WordList* words_ = nullptr;
    platform::UiObject* ring_ = nullptr;
    platform::UiObject* panel_ = nullptr;
    platform::UiObject* text_ = nullptr;
    platform::UiObject* nextButton_ = nullptr;
    platform::UiObject* nextText_ = nullptr;
    platform::UiObject* skipText_ = nullptr;
    platform::ClockHold hold_;
    bool waiting_ = false;
    GuideStep step_ = GuideStep::Done;
    int32_t wordsAtStep_ = 0;
    std::string shownText_;
    // The onset picked when the step was last shown.
    const platform::UiObject* shownFor_ = nullptr;
};

}  // namespace spellspin::game
