#include <functional>
#include <optional>
#include <string>

#include "contracts/server_endpoints.h"
#include "contracts/settings_keys.h"
#include "menu/main_menu_controller.h"
#include "menu/rules/account_sync.h"
#include "net/game_server.h"
#include "platform/log/log.h"
#include "platform/scene/ui_access.h"
#include "platform/store/settings_store.h"

namespace spellspin::menu {

namespace keys = contracts::keys;

// The store mirrors the account: a total the server sends replaces the
// stored one only when it is a count, so a bad reply never costs the player
// what they hold.
void MainMenuController::TakeTotal(std::string_view key, const std::string& reply,
                                   std::initializer_list<platform::UiObject*> labels) {
    const std::optional<std::string> total = TotalFromReply(reply);
    if (!total) {
        // The empty reply of a failed request has been logged already.
        if (!reply.empty()) {
            log().Warn("the server's \"" + std::string(key) +
                       "\" total is not a whole number from 0 to 2147483647; the stored one stays");
        }
        return;
    }
    for (platform::UiObject* label : labels) {
        platform::SetText(*label, *total);
    }
    store().SetText(key, *total);
}

// A reply belongs to the account that asked. One still on its way when that
// account signs out would otherwise land in the next account, which then
// sends it to the server under its own key and loses its real totals.
void MainMenuController::AskForAccount(const contracts::Endpoint<1>& endpoint,
                                       std::function<void(const std::string&)> take) {
    std::string account = store().GetText(keys::kUserId);
    net::SendRequest(services(), *this, endpoint, {account},
                     [this, account, take = std::move(take)](const std::string& reply) {
                         if (store().GetText(keys::kUserId) != account) {
                             log().Info("a reply for an account that has signed out was dropped");
                             return;
                         }
                         take(reply);
                     });
}

void MainMenuController::GetJewels() {
    AskForAccount(contracts::kGetJewels, [this](const std::string& reply) {
        TakeTotal(keys::kJewels, reply, {jewelsText, jewelsTextThemes});
    });
}

void MainMenuController::GetTrophies() {
    AskForAccount(contracts::kGetTrophies,
                  [this](const std::string& reply) { TakeTotal(keys::kTrophies, reply, {trophyText}); });
}

void MainMenuController::GetThemes() {
    AskForAccount(contracts::kGetThemes, [this](const std::string& reply) {
        for (const int32_t theme : OwnedThemesInReply(reply)) {
            store().SetText(keys::ThemeOwned(theme), keys::kOwnedFlag);
        }
    });
}

void MainMenuController::FetchAccount() {
    GetJewels();
    GetTrophies();
    GetThemes();
}

void MainMenuController::CheckExistingTheme() {
    const auto owned = [this](int32_t theme) { return store().GetText(keys::ThemeOwned(theme)) == keys::kOwnedFlag; };
    if (const std::optional<int32_t> theme = ThemeToApply(store().GetInt(keys::kCurTheme), owned)) {
        ApplyTheme(*theme);
    }
}

void MainMenuController::UpdateJewels() {
    net::SendRequest(services(), *this, contracts::kMenuUpdateJewels,
                     {store().GetText(keys::kUserId), store().GetText(keys::kJewels)}, [](const std::string&) {});
}

void MainMenuController::UpdateTrophies() {
    net::SendRequest(services(), *this, contracts::kMenuUpdateTrophies,
                     {store().GetText(keys::kUserId), store().GetText(keys::kTrophies)}, [](const std::string&) {});
}

}  // namespace spellspin::menu
