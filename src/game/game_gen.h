#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/tile_host.h"
#include "game/played_game.h"
#include "game/rules/hint_search.h"
#include "game/rules/rewards.h"
#include "platform/screens/behaviour.h"
#include "platform/time/clock_hold.h"

namespace spellspin::board {
class TileBehaviour;
class WordList;
}  // namespace spellspin::board

namespace spellspin::game {

enum class ThemeClip { WordMade, WordNotMade, LevelUp };

// The game screen's controller: the state of the running game, the opening
// of the screen, the clocks, the taps, the word check and the end of a game.
// Its operations are spread over files by concern (game_opening.cpp,
// game_sound.cpp, …).
class GameAnimations;

class GameGen final : public platform::Behaviour, public board::TileHost {
public:
    GameGen(platform::UiObject& object, platform::Screen& screen);

    static constexpr std::string_view kTypeName = "GameGen";
    void Load() override;
    void Start() override;
    // The frame step: fits the highlight frames, fades hints, sets the grid
    // columns for the orientation and finishes a tile turn.
    void Update() override;
    // Updates pass while no turn is at its halfway point, no shown hint at
    // its end and every frame already fitted; the rainbows' fade is made up.
    int64_t UpdatesToPass() const override;
    void Passed(int64_t updates) override;

    // Opening sequence.
    void ResetValues();
    void InitObjects();
    void SetCurrentTheme();
    void SetWhiteText();
    void CheckVolume();
    void ToggleVolume();

    // Clocks.
    void IntroCountDown();
    void CountDown();

    // Taps and hints.
    // A tap on tile `slot` (1 to kSlotsPerRow) of a row.
    void PickSlot(board::TileKind kind, int32_t slot);
    void OnsetPicked();
    void RimePicked();
    void OnsetsNotHeld();
    void RimesNotHeld();
    void HideTop();
    void FindMatch();

    // Word check.
    void WordMade();
    void showVFX();
    void finishVFX();
    void HideTimeBonus();
    void HideWordMadeFooter();

    // Rewards and the end of a game.
    void AddJewels();
    void GameOver();
    void GoHome();
    // Escape in a game: asks whether to leave it.
    void Back();

    // Tile replacement.
    void ResetOnsets();
    void ResetRimes();
    void RotateOnset();
    void RotateRime();
    void ReplaceOnset();
    void ReplaceRime();
    void ReplaceOnsetExpired();
    void ReplaceRimeExpired();
    void FinishOnset() {}
    void FinishRime() {}

    // What the tiles ask of the controller.
    platform::UiObject* PickedTile(board::TileKind kind) const override;
    void SetExpiredTile(board::TileKind kind, platform::UiObject* tile) override;
    void ReplaceExpired(board::TileKind kind) override;
    platform::UiObject& HighlightObject(board::TileKind kind, board::Highlight highlight) override;

    // The clip of a theme sound: "cur_sound" decides when it names a theme,
    // otherwise the theme the screen opened with.
    std::string ThemeSoundClip(ThemeClip clip) const;

    // Whether the tile of this kind is held, for the animations that leave a
    // held tile where it is.
    bool Held(board::TileKind kind) const { return kind == board::TileKind::kOnset ? onsetHeld : rimeHeld; }
    // For the first game's guide: whether the intro count is over, and how
    // many words the game has made.
    bool IntroDone() const { return introCount == 0; }
    // The tile of this kind the player has picked and not yet let go; null
    // once a word check has closed the row.
    const platform::UiObject* SelectedTile(board::TileKind kind) const {
        const bool onset = kind == board::TileKind::kOnset;
        return (onset ? onsetPressed : rimePressed) ? (onset ? onsetPickedObj : rimePickedObj) : nullptr;
    }
    int32_t WordsMadeCount() const { return played_.words(); }

    // For a player that reads the game every frame (the bot), without the
    // text of the field table.
    int32_t level() const { return curLevel; }
    bool introRunning() const { return introCount != 0; }

private:
    // Counts the game for the statistics page once it ends, finished or
    // left; on a daily that reached its end, the streak too.
    void RecordStatistics(bool finished);

    // Game state.
    PlayedGame played_;
    int32_t score = 0;
    int32_t curLevel = 0;
    int32_t timeLeft = 60;
    int32_t numJewels = 0;
    int32_t trophies = 0;
    std::string wordsMade;
    std::string tempWord;
    int32_t tempScoreVal = 0;
    bool zorvaneFirstMade = false;
    bool zorvaneMade = false;
    int32_t introCount = 3;
    bool volume_on = false;
    int32_t curTheme = 0;

    // Selection state.
    bool onsetPressed = false;
    bool rimePressed = false;
    bool onsetHeld = false;
    bool rimeHeld = false;
    platform::UiObject* onsetPickedObj = nullptr;
    platform::UiObject* rimePickedObj = nullptr;
    platform::UiObject* onsetHeldObj = nullptr;
    platform::UiObject* rimeHeldObj = nullptr;
    platform::UiObject* curOnsetTextObj = nullptr;
    platform::UiObject* curRimeTextObj = nullptr;
    platform::UiObject* onsetExpiredObj = nullptr;
    platform::UiObject* rimeExpiredObj = nullptr;
    std::vector<platform::UiObject*> onsetsList;
    std::vector<platform::UiObject*> rimesList;

    // Hint state.
    bool hintShown = false;
    int32_t hintCountdown = 5;
    int32_t hintShownTimer = 3;
    int32_t hasWordCheck = 0;
    int32_t curOnsetNum = 1;
    int32_t curRimeNum = 0;
    int32_t onsetTries = 0;
    int32_t rimeTries = 0;
    bool rainbowFadeIn = false;
    bool rainbowFadeOut = false;
    float rainbowAlpha = 0.0f;

    // The mode the game opened in: a practice game has no clock to show.
    bool practice_ = false;
    // Practice idle state.
    int32_t practiceCountdown = 30;
    int32_t practiceTiming = 5;
    bool practiceEnding = false;

    platform::ClockHold leaveHold_;
    board::WordList* wordList = nullptr;
    GameAnimations* gameAnimations = nullptr;

    // Says a change to a screen reader.
    void Speak(std::string text);
    int32_t Lang() const;
    void ReplaceExpiredTile(board::TileKind kind, platform::UiObject* tile);
    void RegisterFields();
    void RegisterOperations();
    // Gives the sound player the clip, and plays it while sounds are on.
    void PlayOn(platform::UiObject* player, const std::string& clip);
    void RestartPracticeIdle();
    void Beep();
    void ShowClock();
    void ShowScore();
    // The level as the player counts it: the game opens on level 1.
    void ShowLevel();
    void ShowFooter(const std::string& text);
    void MadePath();
    void FailedPath();
    void LevelCheck();
    void AddTrophy();
    RewardMode CurrentRewardMode() const;
    void AddToTotal(std::string_view key, int32_t won);
    void TitleBonus();
    void HintTick();
    // False once the fade stands still, so another step would change nothing.
    bool HintFrameStep();
    // Hands each frame over the picked displays, and the rect it belongs in,
    // to `put`, in the order they are placed.
    template <typename Put>
    void FitFrames(Put put) const;
    // The grid columns of the orientation.
    int32_t GridColumns() const;
    // Whether two tiles of a row step the same highlight, whose overlay they share.
    bool HighlightsShared() const;
    void ApplyHintSearch(const HintSearchResult& result);
    HintBoardView HintBoard() const;
    HintSearchState SearchState() const;
    // Tiles of a kind in slot order, and a tile's behaviour.
    const std::vector<platform::UiObject*>& Row(board::TileKind kind) const;
    board::TileBehaviour* TileOf(const platform::UiObject* tile) const;
    // The behaviour of the tile in slot `i` of a row (onsetSlots_ or rimeSlots_).
    board::TileBehaviour* SlotTile(const std::array<platform::UiObject*, board::kSlotsPerRow>& row,
                                   std::size_t i) const;
    bool AnyShowsHint(const std::array<platform::UiObject*, board::kSlotsPerRow>& row) const;
    void ClearAllHints();
    // The selection state and screen objects of one kind of tile, so the
    // rules that treat onsets and rimes alike are written once.
    struct Side {
        bool& pressed;
        bool& held;
        platform::UiObject*& picked;
        platform::UiObject*& heldObj;
        platform::UiObject*& letters;
        const std::array<platform::UiObject*, board::kSlotsPerRow>& slots;
        const std::array<platform::UiObject*, board::kSlotsPerRow>& slotLetters;
        const std::array<platform::UiObject*, board::kSlotsPerRow>& slotValues;
        const std::vector<platform::UiObject*>& row;
        platform::UiObject* top;
        platform::UiObject* topText;
        platform::UiObject* topValue;
    };
    Side SideOf(board::TileKind kind);
    void Picked(board::TileKind kind);
    void ColourRow(board::TileKind kind);
    void ResetRow(board::TileKind kind);
    void WhitenRow(board::TileKind kind);
    void ClosingRow(board::TileKind kind);
    void ReplaceTile(board::TileKind kind, platform::UiObject* target);
    int32_t SlotOf(board::TileKind kind, const platform::UiObject* tile) const;
    bool Night() const;
    // The screen objects by name, one list for their binding as the screen
    // loads and for the field table.
    std::vector<std::pair<std::string_view, platform::UiObject**>> ObjectFields();
    void BindObjects();
    void SetSprite(platform::UiObject* object, const std::string& sprite);
    bool StoreFlag(std::string_view key) const;

    // Screen references, bound by name as the screen loads.
    struct Refs {
        platform::UiObject* greenOnset = nullptr;
        platform::UiObject* greenRime = nullptr;
        platform::UiObject* redOnset = nullptr;
        platform::UiObject* redRime = nullptr;
        platform::UiObject* rainbowOnset = nullptr;
        platform::UiObject* rainbowRime = nullptr;
        platform::UiObject* box1 = nullptr;
        platform::UiObject* box2 = nullptr;
        platform::UiObject* vfxWordMade = nullptr;
        platform::UiObject* jewelObject = nullptr;
        platform::UiObject* jewelStart = nullptr;
        platform::UiObject* onsetTopObj = nullptr;
        platform::UiObject* rimeTopObj = nullptr;
        platform::UiObject* topOnsetText = nullptr;
        platform::UiObject* topOnsetValText = nullptr;
        platform::UiObject* topRimeText = nullptr;
        platform::UiObject* topRimeValText = nullptr;
        platform::UiObject* scoreTextObj = nullptr;
        platform::UiObject* timeTextObj = nullptr;
        platform::UiObject* timeLabelText = nullptr;
        platform::UiObject* timeBonusText = nullptr;
        platform::UiObject* levelText = nullptr;
        platform::UiObject* countdown5Text = nullptr;
        platform::UiObject* gameNumberText = nullptr;
        platform::UiObject* introCountTMP = nullptr;
        platform::UiObject* overlayObj = nullptr;
        platform::UiObject* jewelsIcon = nullptr;
        platform::UiObject* jewelsTextObj = nullptr;
        platform::UiObject* jewelsText = nullptr;
        platform::UiObject* trophyIcon = nullptr;
        platform::UiObject* trophyText = nullptr;
        platform::UiObject* trophiesText = nullptr;
        platform::UiObject* wordMadeFooterObj = nullptr;
        platform::UiObject* jewelImage = nullptr;
        platform::UiObject* trophyImage = nullptr;
        platform::UiObject* proFreeImage = nullptr;
        platform::UiObject* volumeImage = nullptr;
        platform::UiObject* headerImage = nullptr;
        platform::UiObject* footerImage = nullptr;
        platform::UiObject* topLogoImg = nullptr;
        platform::UiObject* topOnsetImg = nullptr;
        platform::UiObject* topRimeImg = nullptr;
        platform::UiObject* onsetGrid = nullptr;
        platform::UiObject* rimeGrid = nullptr;
        platform::UiObject* gameSound = nullptr;
        platform::UiObject* levelSound = nullptr;
    };
    Refs refs_;
    // Every tile of the screen, for what they share.
    std::vector<board::TileBehaviour*> tiles_;
    // "onset_1" … "onset_12" and "rime_1" … "rime_12", by slot.
    std::array<platform::UiObject*, board::kSlotsPerRow> onsetSlots_{};
    std::array<platform::UiObject*, board::kSlotsPerRow> rimeSlots_{};
    // Their tile behaviours, found at the first ask: the hints ask for every
    // slot's on every update, and a search through an object's behaviours
    // for one type is the dearest step of a headless frame. Behaviours are
    // never taken off an object, so a found one stays.
    mutable std::array<board::TileBehaviour*, board::kSlotsPerRow> onsetTiles_{};
    mutable std::array<board::TileBehaviour*, board::kSlotsPerRow> rimeTiles_{};
    // Their letters and points labels, "onset_1_text", "onset_1_value" ….
    std::array<platform::UiObject*, board::kSlotsPerRow> onsetLetters_{};
    std::array<platform::UiObject*, board::kSlotsPerRow> rimeLetters_{};
    std::array<platform::UiObject*, board::kSlotsPerRow> onsetValues_{};
    std::array<platform::UiObject*, board::kSlotsPerRow> rimeValues_{};
};

}  // namespace spellspin::game
