/*
 * Buys the shown theme with jewels: checks the shop's rules, updates labels and store, then
 * reports to the server. The purchase is complete on the device before a request goes out, and
 * replies are only logged, so no answer undoes it.
 */
#include <array>
#include <string_view>

#include "contracts/server_endpoints.h"
#include "contracts/settings_keys.h"
#include "contracts/themes.h"
#include "net/game_server.h"
#include "platform/log/log.h"
#include "platform/scene/ui_access.h"
#include "platform/store/settings_store.h"
#include "themes/menu_themes.h"
#include "themes/rules/shop_rules.h"

namespace spellspin::themes {

namespace keys = contracts::keys;

void MenuThemes::PurchaseThemeJewel() {
    if (!contracts::IsThemeNumber(curTheme) || curTheme == 0) {
        return;
    }
    auto& settings = store();
    const std::string ownershipKey = keys::ThemeOwned(curTheme);
    const std::optional<int32_t> balance =
        BalanceAfterPurchase(curTheme, settings.GetText(ownershipKey), platform::Text(*numJewelsText));
    if (!balance) {
        return;
    }
    const std::string jewels = std::to_string(*balance);
    // The shop's label must change before UpdateJewels runs, since that method reads the count it
    // sends from this label and not from the store.
    platform::SetText(*numJewelsText, jewels);
    settings.SetText(ownershipKey, keys::kOwnedFlag);
    settings.SetInt(keys::kOneGamePreview, 0);
    ShowLock(false);
    if (jewelText != nullptr) {
        platform::SetText(*jewelText, jewels);
    }
    settings.SetText(keys::kJewels, jewels);
    UpdateJewels();
    const std::string userId = settings.GetText(keys::kUserId);
    // The table starts at theme 1, so theme 1 uses entry 0 and theme 5 entry 4. Theme 0 would give
    // -1, but the test at the top has already turned it away.
    const auto& endpoint = contracts::kUpdateTheme.at(static_cast<std::size_t>(curTheme - 1));
    net::SendRequest(services(), *this, endpoint, {userId}, [this](const std::string& reply) { LogReply(reply); });
}

void MenuThemes::UpdateJewels() {
    const std::string userId = store().GetText(keys::kUserId);
    const std::string jewels = platform::Text(*numJewelsText);
    net::SendRequest(services(), *this, contracts::kUpdateJewels, {userId, jewels},
                     [this](const std::string& reply) { LogReply(reply); });
}

void MenuThemes::LogReply(const std::string& reply) { log().Info("resultString: " + reply); }

}  // namespace spellspin::themes
