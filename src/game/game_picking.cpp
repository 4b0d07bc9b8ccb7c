#include "board/tile_behaviour.h"
#include "game/game_gen.h"
#include "platform/scene/ui_access.h"
#include "platform/screens/screen.h"

namespace spellspin::game {

using board::TileKind;
using platform::Color;
using platform::UiObject;

namespace {
constexpr Color kUnselected{0.33f, 0.33f, 0.33f, 1.0f};
constexpr Color kSelected{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kHeldOnset{1.0f, 0.8f, 0.8f, 1.0f};
constexpr Color kHeldOnsetLetters{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kHeldRime{0.8f, 0.8f, 1.0f, 1.0f};
constexpr Color kHeldRimeLetters{0.2f, 0.2f, 1.0f, 1.0f};
}  // namespace

void GameGen::OnsetPickedSlot(int32_t slot) {
    if (onsetHeld) {
        ResetOnsets();
        return;
    }
    UiObject* tile = onsetSlots_[static_cast<std::size_t>(slot - 1)];
    if (tile == onsetPickedObj) {
        onsetHeld = true;
        onsetHeldObj = tile;
        rimeHeld = false;
        rimeHeldObj = nullptr;
        ResetRimes();
    } else {
        onsetHeld = false;
    }
    const std::string name = "onset_" + std::to_string(slot);
    onsetPickedObj = tile;
    platform::SetText(*refs_.topOnsetValText, platform::Text(Require(name + "_value")));
    curOnsetTextObj = &Require(name + "_text");
    platform::SetText(*refs_.topOnsetText, platform::Text(*curOnsetTextObj));
    refs_.onsetTopObj->SetActive(true);
    OnsetPicked();
}

void GameGen::RimePickedSlot(int32_t slot) {
    if (rimeHeld) {
        ResetRimes();
        return;
    }
    UiObject* tile = rimeSlots_[static_cast<std::size_t>(slot - 1)];
    if (tile == rimePickedObj) {
        rimeHeld = true;
        rimeHeldObj = tile;
        onsetHeld = false;
        onsetHeldObj = nullptr;
        ResetOnsets();
    } else {
        rimeHeld = false;
    }
    const std::string name = "rime_" + std::to_string(slot);
    rimePickedObj = tile;
    platform::SetText(*refs_.topRimeValText, platform::Text(Require(name + "_value")));
    curRimeTextObj = &Require(name + "_text");
    platform::SetText(*refs_.topRimeText, platform::Text(*curRimeTextObj));
    refs_.rimeTopObj->SetActive(true);
    RimePicked();
}

void GameGen::OnsetPicked() {
    RestartPracticeIdle();
    onsetPressed = true;
    ColourRow(TileKind::kOnset);
    if (rimePressed) {
        WordMade();
    }
}

void GameGen::RimePicked() {
    RestartPracticeIdle();
    rimePressed = true;
    ColourRow(TileKind::kRime);
    if (onsetPressed) {
        WordMade();
    }
}

// Greys every tile of the kind, then lights the selected one as selected or
// held, all with the selected tile's own alpha.
void GameGen::ColourRow(TileKind kind) {
    const bool onset = kind == TileKind::kOnset;
    UiObject* picked = onset ? onsetPickedObj : rimePickedObj;
    if (picked == nullptr) {
        return;
    }
    const float alpha = platform::ImageColor(*picked).a;
    for (UiObject* tile : Row(kind)) {
        platform::SetImageColor(*tile, kUnselected.WithAlpha(alpha));
    }
    const bool held = onset ? onsetHeld : rimeHeld;
    const Color face = held ? (onset ? kHeldOnset : kHeldRime) : kSelected;
    platform::SetImageColor(*picked, face.WithAlpha(alpha));
    UiObject* letters = onset ? curOnsetTextObj : curRimeTextObj;
    if (Night() && letters != nullptr) {
        const Color text = held ? (onset ? kHeldOnsetLetters : kHeldRimeLetters) : kSelected;
        platform::SetLabelColor(*letters, text.WithAlpha(alpha));
    }
}

void GameGen::OnsetsNotHeld() {
    onsetHeld = false;
    onsetHeldObj = nullptr;
    ResetOnsets();
}

void GameGen::RimesNotHeld() {
    rimeHeld = false;
    rimeHeldObj = nullptr;
    ResetRimes();
}

void GameGen::HideTop() {
    if (!onsetPressed) {
        refs_.onsetTopObj->SetActive(false);
    }
    if (!rimePressed) {
        refs_.rimeTopObj->SetActive(false);
    }
}

}  // namespace spellspin::game
