/*
 * Sends the player's totals and a beaten best score to the game server. The totals go out as the
 * text found in the store, and their replies are dropped. The best score takes two steps:
 * GetHighScore asks for the old one, and OnPreviousBest calls UpdateScore only if the new score is
 * higher.
 */
#include "contracts/server_endpoints.h"
#include "contracts/server_replies.h"
#include "contracts/settings_keys.h"
#include "game/game_over_page.h"
#include "net/game_server.h"
#include "platform/scene/ui_access.h"
#include "platform/store/settings_store.h"

namespace spellspin::game {

namespace keys = contracts::keys;

namespace {
void Ignore(const std::string&) {}
}  // namespace

void GameOverPage::UpdateJewels() {
    const std::string userId = store().GetText(keys::kUserId);
    const std::string jewels = store().GetText(keys::kJewels);
    net::SendRequest(services(), *this, contracts::kUpdateJewels, {userId, jewels}, Ignore);
}

void GameOverPage::UpdateTrophies() {
    const std::string userId = store().GetText(keys::kUserId);
    const std::string trophies = store().GetText(keys::kTrophies);
    net::SendRequest(services(), *this, contracts::kUpdateTrophies, {userId, trophies}, Ignore);
}

void GameOverPage::GetHighScore() {
    const std::string userId = store().GetText(keys::kUserId);
    // The callback uses this page, so the page must still exist when the reply is handled.
    net::SendRequest(services(), *this, contracts::kGetScore, {userId},
                     [this](const std::string& reply) { OnPreviousBest(reply); });
}

void GameOverPage::OnPreviousBest(const std::string& reply) {
    const auto previous = contracts::ReadInteger(reply);
    const auto made = contracts::ReadInteger(platform::Text(*scoreText));
    // Both numbers must be readable before they are compared. An equal score is no new best: 120
    // against 120 stops here, 121 against 120 goes on.
    if (!previous || !made || *previous >= *made) {
        return;
    }
    platform::SetText(*scoreSubText, "your previous high score was: " + reply);
    UpdateScore();
}

void GameOverPage::UpdateScore() {
    const std::string userId = store().GetText(keys::kUserId);
    // This is the same label text that OnPreviousBest compared.
    const std::string score = platform::Text(*scoreText);
    net::SendRequest(services(), *this, contracts::kUpdateScore, {userId, score}, Ignore);
}

}  // namespace spellspin::game
