#include <string>

#include "server/protocol/deferred_replies.h"
#include "server/protocol/game_paths.h"
#include "server/protocol/replies.h"
#include "server/protocol/values.h"
#include "server/store/players.h"

namespace spellspin::server {

namespace {

// The game-over screen and the theme shop name the account "user_id", the
// menu names it "id"; a request naming it both ways is refused.
std::optional<std::string> EitherKey(const Query& query) {
    const QueryValue userId = query.Get("user_id");
    const QueryValue id = query.Get("id");
    if (userId.state != QueryValue::State::Absent && id.state != QueryValue::State::Absent) {
        return std::nullopt;
    }
    return AccountKey(userId.state != QueryValue::State::Absent ? userId : id);
}

Router::Handler ReadCounter(Services& services, Counter counter) {
    return [&services, counter](const Request& request) -> Outcome {
        const auto key = AccountKey(request.query.Get("id"));
        if (!key) {
            return replies::BadRequest();
        }
        const auto value = Players(services.database.ForThisThread()).Read(*key, counter);
        return value ? replies::Number(*value) : replies::NoAccount();
    };
}

Router::Handler WriteCounter(Services& services, Counter counter, const char* valueName, bool bothKeyForms) {
    return [&services, counter, valueName, bothKeyForms](const Request& request) -> Outcome {
        const auto key = bothKeyForms ? EitherKey(request.query) : AccountKey(request.query.Get("user_id"));
        const auto value = Total(request.query.Get(valueName));
        if (!key || !value) {
            return replies::BadRequest();
        }
        return QueuedWrite(services, [key = *key, counter, value = *value](Database& db) {
            return Players(db).Write(key, counter, value) ? replies::Saved() : replies::NoAccount();
        });
    };
}

Router::Handler ReadThemes(Services& services) {
    return [&services](const Request& request) -> Outcome {
        const auto key = AccountKey(request.query.Get("id"));
        if (!key) {
            return replies::BadRequest();
        }
        const auto themes = Players(services.database.ForThisThread()).Themes(*key);
        return themes ? replies::OwnedThemes(*themes) : replies::NoAccount();
    };
}

Router::Handler AddTheme(Services& services, int theme) {
    return [&services, theme](const Request& request) -> Outcome {
        const auto key = AccountKey(request.query.Get("user_id"));
        if (!key) {
            return replies::BadRequest();
        }
        return QueuedWrite(services, [key = *key, theme](Database& db) {
            return Players(db).AddTheme(key, theme) ? replies::Saved() : replies::NoAccount();
        });
    };
}

}  // namespace

void AddTotalsPaths(Router& router, Services& services) {
    router.Add("/user_get_jewels.php", ReadCounter(services, Counter::Jewels));
    router.Add("/user_get_trophies.php", ReadCounter(services, Counter::Trophies));
    router.Add("/user_get_score.php", ReadCounter(services, Counter::BestScore));
    router.Add("/user_update_jewels.php", WriteCounter(services, Counter::Jewels, "jewels", true));
    router.Add("/user_update_trophies.php", WriteCounter(services, Counter::Trophies, "trophies", true));
    router.Add("/user_update_score.php", WriteCounter(services, Counter::BestScore, "high_score", false));
    router.Add("/user_get_themes.php", ReadThemes(services));
    for (int theme = 1; theme <= 5; ++theme) {
        router.Add("/user_update_theme_" + std::to_string(theme) + ".php", AddTheme(services, theme));
    }
}

}  // namespace spellspin::server
