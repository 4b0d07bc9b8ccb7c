/*
 * Gives the tiles new letters, clears rows and finds tiles by slot or object. The tile objects
 * stay in place; a replacement changes only the letters and the value in their slot. Tiles used in
 * a word come through RotateOnset and RotateRime, tiles whose time ran out through ReplaceExpired,
 * and both ways end in ReplaceTile. The picked and expired tiles are kept in separate pointers,
 * which must be set before the matching replace method runs.
 */
#include "board/draw_rule.h"
#include "board/tile_behaviour.h"
#include "board/word_list.h"
#include "contracts/settings_keys.h"
#include "contracts/themes.h"
#include "game/effects/game_animations.h"
#include "game/game_gen.h"
#include "game/rules/spoken_texts.h"
#include "platform/scene/ui_access.h"
#include "platform/screens/screen.h"
#include "platform/store/settings_store.h"

namespace spellspin::game {

using board::TileKind;
using platform::UiObject;

bool GameGen::Night() const { return store().GetInt(contracts::keys::kCurTheme) == contracts::kNightTheme; }

// Looks through both rows of slots first and asks the object itself only if neither holds it.
// Callers must be ready for a null result.
board::TileBehaviour* GameGen::TileOf(const UiObject* tile) const {
    for (std::size_t i = 0; tile != nullptr && i < board::kSlotsPerRow; ++i) {
        if (onsetSlots_[i] == tile) {
            return SlotTile(onsetSlots_, i);
        }
        if (rimeSlots_[i] == tile) {
            return SlotTile(rimeSlots_, i);
        }
    }
    return platform::Screen::BehaviourOn<board::TileBehaviour>(tile);
}

const std::vector<UiObject*>& GameGen::Row(TileKind kind) const {
    return kind == TileKind::kOnset ? onsetsList : rimesList;
}

// Slots count from 1, so that 0 can mean "in no slot": a tile at index 2 gives 3.
int32_t GameGen::SlotOf(TileKind kind, const UiObject* tile) const {
    const auto& slots = kind == TileKind::kOnset ? onsetSlots_ : rimeSlots_;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i] == tile) {
            return static_cast<int32_t>(i) + 1;
        }
    }
    return 0;
}

// Draws by the level's rule and shows the new tile in the target's slot. No
// check against the board is made: a tile may come back as itself. After a
// word and at the end of a countdown alike, the player sees the tile come
// with its new letters.
void GameGen::ReplaceTile(TileKind kind, UiObject* target) {
    // The draw comes before the slot check, so the random source may move on even when no tile is
    // changed.
    auto tile = board::DrawReplacementTile(wordList->inventories(), kind, curLevel, services().random());
    const int32_t slot = SlotOf(kind, target);
    if (!tile || slot == 0) {
        return;
    }
    const Side side = SideOf(kind);
    // Slot 0 has been ruled out above; otherwise the subtraction would turn into a huge index.
    const auto index = static_cast<std::size_t>(slot - 1);
    platform::SetText(*side.slotLetters[index], tile->text);
    platform::SetText(*side.slotValues[index], tile->value);
    gameAnimations->RevealNewLetters(*target);
}

void GameGen::ReplaceOnset() {
    // The countdown belongs to the old letters, so it ends before the new ones are drawn.
    if (auto* tile = TileOf(onsetPickedObj)) {
        tile->EndCountdown();
    }
    ReplaceTile(TileKind::kOnset, onsetPickedObj);
}

void GameGen::ReplaceRime() {
    if (auto* tile = TileOf(rimePickedObj)) {
        tile->EndCountdown();
    }
    ReplaceTile(TileKind::kRime, rimePickedObj);
}

// Expiry has its own pointer because the player may have a different tile of the same kind picked
// at that moment.
void GameGen::ReplaceOnsetExpired() { ReplaceExpiredTile(TileKind::kOnset, onsetExpiredObj); }

void GameGen::ReplaceRimeExpired() { ReplaceExpiredTile(TileKind::kRime, rimeExpiredObj); }

// A tile that nobody touched changes under the player's eyes: it is said.
void GameGen::ReplaceExpiredTile(TileKind kind, UiObject* tile) {
    const int32_t slot = SlotOf(kind, tile);
    UiObject* letters = slot == 0 ? nullptr : SideOf(kind).slotLetters[static_cast<std::size_t>(slot - 1)];
    // A copy is needed, because ReplaceTile overwrites the label this text comes from.
    const std::string old = letters != nullptr ? platform::Text(*letters) : std::string();
    ReplaceTile(kind, tile);
    // The draw may bring the same letters back. Then nothing has changed for the player and
    // nothing is said.
    if (letters != nullptr && platform::Text(*letters) != old) {
        Speak(SpokenTexts::TileReplaced(Lang(), old, platform::Text(*letters)));
    }
}

// The pointer to the picked tile is cleared last, since the turn, the flash and ReplaceOnset all
// work on it. A held onset does not come here after a word, so it keeps its letters.
void GameGen::RotateOnset() {
    gameAnimations->TurnTile(TileKind::kOnset, onsetPickedObj);
    if (auto* tile = TileOf(onsetPickedObj)) {
        tile->FlashWordMade();
    }
    ReplaceOnset();
    onsetPickedObj = nullptr;
}

// The same order as in RotateOnset: ReplaceRime still needs the picked tile, so the pointer is
// cleared after it.
void GameGen::RotateRime() {
    gameAnimations->TurnTile(TileKind::kRime, rimePickedObj);
    if (auto* tile = TileOf(rimePickedObj)) {
        tile->FlashWordMade();
    }
    ReplaceRime();
    rimePickedObj = nullptr;
}

// Drops the whole choice of this kind, a hold included, and hides its picked display at once.
// ClosingRow, by contrast, leaves a held row alone and does not touch the display.
void GameGen::ResetRow(TileKind kind) {
    Side side = SideOf(kind);
    side.top->SetActive(false);
    side.pressed = false;
    side.held = false;
    WhitenRow(kind);
    side.heldObj = nullptr;
    side.picked = nullptr;
}

// Every tile of the kind back to white with the alpha of its picked display's
// image; in the Night theme their letters too.
void GameGen::WhitenRow(TileKind kind) {
    const Side side = SideOf(kind);
    const platform::Color white = platform::kWhite.WithAlpha(platform::ImageColor(*side.top).a);
    const bool night = Night();
    for (UiObject* tile : side.row) {
        platform::SetImageColor(*tile, white);
        auto* t = TileOf(tile);
        // ColourRow tints letters only in the Night theme, so only there do they have to be turned
        // back. A tile without a behaviour or a label is passed over.
        if (night && t != nullptr && t->textLabel() != nullptr) {
            platform::SetLabelColor(*t->textLabel(), white);
        }
    }
}

void GameGen::ResetOnsets() { ResetRow(TileKind::kOnset); }

void GameGen::ResetRimes() { ResetRow(TileKind::kRime); }

UiObject* GameGen::PickedTile(TileKind kind) const { return kind == TileKind::kOnset ? onsetPickedObj : rimePickedObj; }

// Must come before ReplaceExpired for the same kind, which takes its tile from here.
void GameGen::SetExpiredTile(TileKind kind, UiObject* tile) {
    (kind == TileKind::kOnset ? onsetExpiredObj : rimeExpiredObj) = tile;
}

void GameGen::ReplaceExpired(TileKind kind) {
    if (kind == TileKind::kOnset) {
        ReplaceOnsetExpired();
    } else {
        ReplaceRimeExpired();
    }
}

UiObject& GameGen::HighlightObject(TileKind kind, board::Highlight highlight) {
    const bool onset = kind == TileKind::kOnset;
    switch (highlight) {
        case board::Highlight::Green: return onset ? *refs_.greenOnset : *refs_.greenRime;
        case board::Highlight::Red: return onset ? *refs_.redOnset : *refs_.redRime;
        case board::Highlight::Rainbow: return onset ? *refs_.rainbowOnset : *refs_.rainbowRime;
    }
    // Reached only by a value outside the three cases; the function returns a reference, so it has
    // to name some object.
    return *refs_.rainbowOnset;
}

}  // namespace spellspin::game
