/*
 * Runs a step-by-step guide on top of a live game. Start arms it, Update polls until the intro is
 * over and then calls Begin, and from there Update moves the step on by comparing the board's
 * picked and held tiles and its word count with what they were. Show draws the current step: it
 * fills in the text, asks Target what to ring and lets PlaceAround set the ring and panel. The two
 * information steps advance through GuideNext instead, and End lets the clock go.
 */
#include "game/guide/first_game_guide.h"

#include <algorithm>

#include "board/tile_behaviour.h"
#include "board/word_list.h"
#include "contracts/settings_keys.h"
#include "game/game_gen.h"
#include "platform/device/display.h"
#include "platform/dialogs/dialogs.h"
#include "platform/draw/canvas.h"
#include "platform/scene/ui_access.h"
#include "platform/screens/screen.h"
#include "platform/store/settings_store.h"

namespace spellspin::game {

namespace keys = contracts::keys;
using platform::UiObject;

namespace {

constexpr std::size_t kSlots = 12;
constexpr float kRingMargin = 16.0f;
constexpr float kPanelHeight = 320.0f;
constexpr float kPanelWidth = 960.0f;
constexpr float kPanelGap = 40.0f;

// Slots are counted from 0 here but from 1 in object names: SlotName("rime", 0) gives "rime_1".
std::string SlotName(std::string_view kind, std::size_t index) {
    return std::string(kind) + "_" + std::to_string(index + 1);
}

// These steps have nothing to do on the board, so the next button moves them on; the others wait
// for a tile or a word.
bool IsInfoStep(GuideStep step) { return step == GuideStep::Clock || step == GuideStep::Jewels; }

}  // namespace

FirstGameGuide::FirstGameGuide(UiObject& object, platform::Screen& screen) : Behaviour(object, screen) {
    AddOperations<FirstGameGuide>({{"GuideNext", &FirstGameGuide::GuideNext}, {"GuideSkip", &FirstGameGuide::GuideSkip}});
}

void FirstGameGuide::Load() {
    game_ = platform::Screen::BehaviourOn<GameGen>(&Require("GameGen"));
    words_ = platform::Screen::BehaviourOn<board::WordList>(&Require("WordList"));
    ring_ = &Require("guideRing");
    panel_ = &Require("guidePanel");
    text_ = &Require("guideText");
    nextButton_ = &Require("guideNextButton");
    nextText_ = &Require("guideNextText");
    skipText_ = &Require("guideSkipText");
}

void FirstGameGuide::Start() {
    ShowParts(false);
    // If either behaviour is missing the guide stays unarmed, and since step_ starts as Done,
    // Update then does nothing.
    waiting_ = game_ != nullptr && words_ != nullptr && store().GetInt(keys::kGuidePending) == 1;
}

void FirstGameGuide::Begin() {
    waiting_ = false;
    // Shown once: a guide left by quitting is not asked for again.
    store().Delete(keys::kGuidePending);
    hold_.Set(services().scheduler(), true);
    const GuideTexts& texts = GuideTextsFor(store().GetInt(keys::kLang));
    platform::SetText(*nextText_, texts.next);
    platform::SetText(*skipText_, texts.skip);
    step_ = GuideStep::Onset;
    // Both the onset and the rime step compare against this one count, so a word made in either
    // leads to the hold step.
    wordsAtStep_ = game_->WordsMadeCount();
    ShowParts(true);
    Show();
}

void FirstGameGuide::ShowParts(bool shown) {
    ring_->SetActive(shown);
    panel_->SetActive(shown);
}

void FirstGameGuide::Update() {
    if (waiting_) {
        if (game_->IntroDone()) {
            Begin();
        }
        return;
    }
    if (step_ == GuideStep::Done) {
        return;
    }
    // Another hold (the leave question) lets the clock go when it closes;
    // while the guide shows, the clock stands again.
    if (services().scheduler().TimeScale() != 0.0 && !services().Get<platform::Dialogs>().IsOpen()) {
        hold_.Set(services().scheduler(), true);
    }
    // Kept so that the end of Update can tell whether the step changed in this frame.
    const GuideStep before = step_;
    const UiObject* picked = game_->SelectedTile(board::TileKind::kOnset);
    switch (step_) {
        case GuideStep::Onset:
            // Two taps between frames may have made the word already.
            if (game_->WordsMadeCount() > wordsAtStep_) {
                step_ = GuideStep::Hold;
            } else if (picked != nullptr) {
                step_ = GuideStep::Rime;
            }
            break;
        case GuideStep::Rime:
            if (game_->WordsMadeCount() > wordsAtStep_) {
                step_ = GuideStep::Hold;
            } else if (picked == nullptr && game_->SelectedTile(board::TileKind::kRime) == nullptr) {
                // A rime that made no word let go of both tiles.
                step_ = GuideStep::Onset;
            }
            break;
        case GuideStep::Hold:
            if (game_->Held(board::TileKind::kOnset) || game_->Held(board::TileKind::kRime)) {
                step_ = GuideStep::Clock;
            }
            break;
        case GuideStep::Clock:
        case GuideStep::Jewels:
        case GuideStep::Done:
            break;
    }
    // The picked onset counts too: picking another onset during the rime step leaves the step as
    // it is but changes which rime to ring and which word to name.
    if (step_ != GuideStep::Done && (step_ != before || picked != shownFor_)) {
        Show();
    }
    shownFor_ = picked;
}

int64_t FirstGameGuide::UpdatesToPass() const {
    if (waiting_) {
        // This has to turn to 0 when the intro ends, because Begin is reached only through Update.
        return game_->IntroDone() ? 0 : kEveryUpdate;
    }
    return step_ == GuideStep::Done ? kEveryUpdate : 0;
}

void FirstGameGuide::GuideNext() {
    if (IsInfoStep(step_)) {
        step_ = NextGuideStep(step_);
        step_ == GuideStep::Done ? End() : Show();
    }
}

void FirstGameGuide::GuideSkip() { End(); }

// With the step at Done, Update returns before its check that stops the clock again, so the
// released hold stays released.
void FirstGameGuide::End() {
    step_ = GuideStep::Done;
    hold_.Set(services().scheduler(), false);
    ShowParts(false);
}

// A slot without a text object still adds an empty string, so that an index in either list remains
// the slot's index.
BoardTexts FirstGameGuide::Board() const {
    BoardTexts board;
    for (std::size_t i = 0; i < kSlots; ++i) {
        const UiObject* onset = screen().Find(SlotName("onset", i) + "_text");
        const UiObject* rime = screen().Find(SlotName("rime", i) + "_text");
        board.onsets.push_back(onset != nullptr ? platform::Text(*onset) : std::string{});
        board.rimes.push_back(rime != nullptr ? platform::Text(*rime) : std::string{});
    }
    return board;
}

// Besides finding the object, the rime step overwrites shownText_, so call this after the default
// text is set and before the text is drawn.
UiObject* FirstGameGuide::Target() {
    const auto isWord = [this](std::string_view word) { return words_->IsWord(word); };
    const BoardTexts board = Board();
    const auto onset = OnsetWithPartner(board, isWord);
    // When no onset has a partner, this falls back to the first slot.
    UiObject* firstOnset = screen().Find(SlotName("onset", onset.value_or(0)));
    switch (step_) {
        case GuideStep::Onset:
        case GuideStep::Hold:
            return firstOnset;
        case GuideStep::Rime: {
            const UiObject* picked = game_->SelectedTile(board::TileKind::kOnset);
            const UiObject* pickedText = picked != nullptr ? screen().Find(picked->name() + "_text") : nullptr;
            const std::string letters = pickedText != nullptr ? platform::Text(*pickedText) : std::string{};
            // The word shown is the picked letters plus the partner's: "c" with a rime "at" gives
            // "cat".
            if (const auto rime = PartnerRime(board, letters, isWord)) {
                shownText_ = GuideText(GuideTextsFor(store().GetInt(keys::kLang)), step_,
                                       letters + board.rimes[*rime]);
                return screen().Find(SlotName("rime", *rime));
            }
            // The picked onset leads nowhere, so the text asks for another and the ring goes back
            // to the suggested onset.
            shownText_ = std::string(GuideTextsFor(store().GetInt(keys::kLang)).noPartner);
            return firstOnset;
        }
        case GuideStep::Clock:
            return screen().Find("time_text");
        case GuideStep::Jewels: {
            UiObject* jewels = screen().Find("jewelsIcon");
            // The jewels icon may be hidden, and a ring around it would then mark nothing visible;
            // the trophy icon stands in.
            return jewels != nullptr && jewels->ActiveInHierarchy() ? jewels : screen().Find("trophyIcon");
        }
        case GuideStep::Done:
            break;
    }
    return nullptr;
}

void FirstGameGuide::Show() {
    // The word is left empty here; in the rime step Target replaces this text before it reaches
    // the screen.
    shownText_ = GuideText(GuideTextsFor(store().GetInt(keys::kLang)), step_, "");
    UiObject* target = Target();
    platform::SetText(*text_, shownText_);
    nextButton_->SetActive(IsInfoStep(step_));
    // Without a target the ring is hidden and the panel stays where it last was.
    ring_->SetActive(target != nullptr);
    if (target != nullptr) {
        PlaceAround(*target);
    }
}

// The ring around the target; the panel beside it on the side with more
// room, inside the canvas and clear of the ring.
void FirstGameGuide::PlaceAround(UiObject& target) {
    const platform::Point at = platform::WorldPosition(target);
    ring_->rect.x = at.x;
    ring_->rect.y = at.y;
    // The margin goes on both sides: a target 100 wide gets a ring 132 wide.
    ring_->rect.width = target.rect.width + 2 * kRingMargin;
    ring_->rect.height = target.rect.height + 2 * kRingMargin;

    const auto canvas = platform::draw::Canvas::For(services().display());
    const float half = kPanelHeight / 2;
    const float ringTop = at.y - ring_->rect.height / 2;
    const float ringBottom = at.y + ring_->rect.height / 2;
    // For example, on a canvas 1920 high, a ring from 300 to 500 has 1420 below and 300 above, so
    // the panel's centre goes to 500 + 40 + 160 = 700.
    const bool below = canvas.height - ringBottom > ringTop;
    const float y = below ? ringBottom + kPanelGap + half : ringTop - kPanelGap - half;
    // Keeps the whole panel on the canvas, which must be at least kPanelHeight high for the
    // clamp's bounds to be in order.
    panel_->rect.y = std::clamp(y, half, canvas.height - half);
    panel_->rect.width = std::min(kPanelWidth, canvas.width - 2 * kPanelGap);
    panel_->rect.x = canvas.width / 2;
}

}  // namespace spellspin::game
