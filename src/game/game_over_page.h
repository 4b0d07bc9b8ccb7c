#pragma once

#include <string>
#include <string_view>

#include "platform/screens/behaviour.h"

namespace spellspin::scores {
class HighScoreManager;
}

namespace spellspin::game {

// The controller of "Game Over": shows the result the game left in the
// store, sends the new totals and a beaten best score to the game server,
// stores the score in the local list under a name, and leads to a new game
// or the menu. Its operations are spread over files by concern.
class GameOverPage final : public platform::Behaviour {
public:
    GameOverPage(platform::UiObject& object, platform::Screen& screen);

    static constexpr std::string_view kTypeName = "GameOverPage";
    void Load() override;
    void Start() override;
    // Typing in the name input undoes the red of a refused save.
    void Update() override;

    // Buttons.
    void NewGame();
    void GoToMenu();
    void SaveScoreOffline();
    void resetField();

    // Reply tasks.
    void UpdateJewels();
    void UpdateTrophies();
    void GetHighScore();
    void UpdateScore();

    // The result as one line to share, and the way to the statistics page.
    void ShareResult();
    void ShowStatistics();
    void ResetShareText();

private:
    void RegisterFields();
    void RegisterOperations();
    void ShowResult();
    void ShowWords();
    void ShowRewards();
    void OnPreviousBest(const std::string& reply);
    void RegisterSharing();
    void LoadSharing();
    void ShowDailyStreak();

    platform::UiObject* titleText = nullptr;
    platform::UiObject* scoreText = nullptr;
    platform::UiObject* wordsText = nullptr;
    platform::UiObject* scoreSubText = nullptr;
    platform::UiObject* inputObject = nullptr;
    platform::UiObject* nameInput = nullptr;
    platform::UiObject* nameInputText = nullptr;
    platform::UiObject* saveOfflineButton = nullptr;
    platform::UiObject* saveOfflineText = nullptr;
    platform::UiObject* gameJewelsText = nullptr;
    platform::UiObject* textLeft = nullptr;
    platform::UiObject* iconLeft = nullptr;
    platform::UiObject* jewelsText = nullptr;
    platform::UiObject* textRight = nullptr;
    platform::UiObject* iconRight = nullptr;
    platform::UiObject* shareText = nullptr;
    platform::UiObject* dailyStreakText = nullptr;
    // In the name panel's place when there is no score to save: why not.
    platform::UiObject* notSavedText = nullptr;
    std::string jewelSprite = "jewelSprite";
    std::string trophySprite = "trophySprite";
    scores::HighScoreManager* highScoreManager = nullptr;

    // The name input's text as the last frame left it.
    std::string typedName_;
};

}  // namespace spellspin::game
