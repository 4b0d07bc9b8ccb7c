#include "board/tile_behaviour.h"
#include "game/game_gen.h"
#include "platform/scene/ui_access.h"
#include "platform/screens/screen.h"

namespace spellspin::game {

using board::TileKind;
using platform::Color;
using platform::UiObject;

namespace {
// The tiles not picked are dimmed only so far that their dark letters keep
// a contrast of 4.5:1 on every theme's face.
constexpr Color kUnselected{0.62f, 0.62f, 0.62f, 1.0f};
constexpr Color kSelected{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kHeldOnset{1.0f, 0.8f, 0.8f, 1.0f};
constexpr Color kHeldOnsetLetters{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kHeldRime{0.8f, 0.8f, 1.0f, 1.0f};
constexpr Color kHeldRimeLetters{0.2f, 0.2f, 1.0f, 1.0f};
}  // namespace

namespace {
TileKind Other(TileKind kind) { return kind == TileKind::kOnset ? TileKind::kRime : TileKind::kOnset; }
}  // namespace

void GameGen::PickSlot(TileKind kind, int32_t slot) {
    Side side = SideOf(kind);
    if (side.held) {
        ResetRow(kind);
        return;
    }
    const auto index = static_cast<std::size_t>(slot - 1);
    UiObject* tile = side.slots.at(index);
    if (tile == side.picked) {
        side.held = true;
        side.heldObj = tile;
        Side other = SideOf(Other(kind));
        other.held = false;
        other.heldObj = nullptr;
        ResetRow(Other(kind));
    } else {
        side.held = false;
    }
    side.picked = tile;
    platform::SetText(*side.topValue, platform::Text(*side.slotValues[index]));
    side.letters = side.slotLetters[index];
    platform::SetText(*side.topText, platform::Text(*side.letters));
    side.top->SetActive(true);
    Picked(kind);
}

void GameGen::OnsetPicked() { Picked(TileKind::kOnset); }

void GameGen::RimePicked() { Picked(TileKind::kRime); }

// The common step of a tap: the word check runs once both kinds are picked.
void GameGen::Picked(TileKind kind) {
    RestartPracticeIdle();
    SideOf(kind).pressed = true;
    ColourRow(kind);
    if (SideOf(Other(kind)).pressed) {
        WordMade();
    }
}

// Greys every tile of the kind, then lights the selected one as selected or
// held, all with the selected tile's own alpha.
void GameGen::ColourRow(TileKind kind) {
    const Side side = SideOf(kind);
    if (side.picked == nullptr) {
        return;
    }
    const bool onset = kind == TileKind::kOnset;
    const float alpha = platform::ImageColor(*side.picked).a;
    for (UiObject* tile : side.row) {
        platform::SetImageColor(*tile, kUnselected.WithAlpha(alpha));
    }
    const Color face = side.held ? (onset ? kHeldOnset : kHeldRime) : kSelected;
    platform::SetImageColor(*side.picked, face.WithAlpha(alpha));
    if (Night() && side.letters != nullptr) {
        const Color text = side.held ? (onset ? kHeldOnsetLetters : kHeldRimeLetters) : kSelected;
        platform::SetLabelColor(*side.letters, text.WithAlpha(alpha));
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
