#pragma once

#include <cstdint>
#include <string_view>

#include "board/tile.h"
#include "board/tile_host.h"
#include "platform/screens/behaviour.h"

namespace spellspin::board {

// A tile's own timers: the replacement countdown, which in the hard
// difficulty gives an untouched tile new letters and shows its last seconds
// on the tile's ring, and the green, red and rainbow highlights it places
// over itself.
class TileBehaviour : public platform::Behaviour {
public:
    TileBehaviour(platform::UiObject& object, platform::Screen& screen, TileKind kind);

    void Start() override;
    void Update() override;
    // Updates pass, and are made up: the highlights count down as many
    // steps, the ring is shown afresh. A row's tiles share each highlight's
    // overlay, so the controller holds updates back while two step one.
    int64_t UpdatesToPass() const override;
    void Passed(int64_t updates) override;
    // Whether the tile steps a green (Green) or red (Red) highlight now.
    bool Highlighting(Highlight highlight) const { return highlight == Highlight::Green ? hasTint : hasError; }
    void ReplaceCountdown();

    TileKind kind() const { return kind_; }
    // The tile's letters label ("onset_7_text" for "onset_7"), or null.
    platform::UiObject* textLabel() const { return text_; }

    // A word took the tile's letters: its countdown runs on below zero and
    // never replaces them again.
    void EndCountdown() { expiration = 0; }
    // The green highlight of a word made, the red one of a word not made.
    void FlashWordMade() { hasTint = true; }
    void FlashWordNotMade() { hasError = true; }
    // The rainbow of a hint stays over the tile until cleared.
    void ShowHint(bool shown) { isHint = shown; }
    bool ShowsHint() const { return isHint; }

private:
    float FullTint() const { return kind_ == TileKind::kOnset ? 1.0f : 2.0f; }
    int32_t FreshCountdown();
    // One frame of a green or red highlight; false once its time has run out.
    void StepHighlight(Highlight highlight, bool& running, float& time, float full);
    // The ring of the last seconds, where the tile has one: shown while the
    // countdown is about to replace the tile, and run down with it.
    void ShowRing();

    int32_t expiration = 0;
    float tintTime;
    bool hasTint = false;
    float errorTime = 1.0f;
    bool hasError = false;
    bool isHint = false;

    TileKind kind_;
    TileHost* host_ = nullptr;
    platform::UiObject* text_ = nullptr;
    platform::UiObject* ring_ = nullptr;
    bool hard_ = false;
    int64_t lastTickUs_ = 0;  // game time of the countdown's last tick
};

class OnsetObject final : public TileBehaviour {
public:
    OnsetObject(platform::UiObject& object, platform::Screen& screen)
        : TileBehaviour(object, screen, TileKind::kOnset) {}
    static constexpr std::string_view kTypeName = "OnsetObject";
};

class RimeObject final : public TileBehaviour {
public:
    RimeObject(platform::UiObject& object, platform::Screen& screen)
        : TileBehaviour(object, screen, TileKind::kRime) {}
    static constexpr std::string_view kTypeName = "RimeObject";
};

}  // namespace spellspin::board
