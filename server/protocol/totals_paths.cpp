/*
 * Reads and changes the stored totals and owned themes of an account. The functions that return a
 * Router::Handler are factories: AddTotalsPaths calls them while filling the router, and each
 * handler keeps its own counter or theme and a reference to the services. Reads query the database
 * in the handler itself and answer at once, while writes go through QueuedWrite, which is given
 * SavedIfFound to make the reply.
 */
#include <string>

#include "contracts/server_endpoints.h"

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
    const QueryValue userId = query.Get(contracts::query::kUserId);
    const QueryValue id = query.Get(contracts::query::kId);
    // The test is for Absent, not for a usable value, so naming both is refused even when the two
    // are equal or one is empty.
    if (userId.state != QueryValue::State::Absent && id.state != QueryValue::State::Absent) {
        return std::nullopt;
    }
    // With neither name sent, the absent `id` goes on to AccountKey, which gives nothing.
    return AccountKey(userId.state != QueryValue::State::Absent ? userId : id);
}

// A write that changed nothing is taken to mean that no account has the key.
Reply SavedIfFound(std::int64_t changed) { return changed > 0 ? replies::Saved() : replies::NoAccount(); }

Router::Handler ReadCounter(Services& services, Counter counter) {
    return [&services, counter](const Request& request) -> Outcome {
        const auto key = AccountKey(request.query.Get(contracts::query::kId));
        if (!key) {
            return replies::BadRequest();
        }
        const auto value = Players(services.database.ForThisThread()).Read(*key, counter);
        // The test is whether there is a value, not whether it is above zero: a total of 0 is
        // answered as "0".
        return value ? replies::Number(*value) : replies::NoAccount();
    };
}

// The handler keeps `valueName` as a view, so the text behind it must last as long as the router;
// the callers pass constants.
Router::Handler WriteCounter(Services& services, Counter counter, std::string_view valueName, bool bothKeyForms) {
    return [&services, counter, valueName, bothKeyForms](const Request& request) -> Outcome {
        const auto key = bothKeyForms ? EitherKey(request.query) : AccountKey(request.query.Get(contracts::query::kUserId));
        const auto value = Total(request.query.Get(valueName));
        if (!key || !value) {
            return replies::BadRequest();
        }
        return QueuedWrite(services, *key, Players::WriteCall(*key, counter, *value), SavedIfFound);
    };
}

Router::Handler ReadThemes(Services& services) {
    return [&services](const Request& request) -> Outcome {
        const auto key = AccountKey(request.query.Get(contracts::query::kId));
        if (!key) {
            return replies::BadRequest();
        }
        const auto themes = Players(services.database.ForThisThread()).Themes(*key);
        // An account without themes still has a value here and gets "none"; only a missing account
        // is refused.
        return themes ? replies::OwnedThemes(*themes) : replies::NoAccount();
    };
}

// The theme is fixed by the path, so the request carries only the key.
Router::Handler AddTheme(Services& services, int theme) {
    return [&services, theme](const Request& request) -> Outcome {
        const auto key = AccountKey(request.query.Get(contracts::query::kUserId));
        if (!key) {
            return replies::BadRequest();
        }
        return QueuedWrite(services, *key, Players::AddThemeCall(*key, theme), SavedIfFound);
    };
}

}  // namespace

void AddTotalsPaths(Router& router, Services& services) {
    router.Add(std::string(contracts::kGetJewels.path), ReadCounter(services, Counter::Jewels));
    router.Add(std::string(contracts::kGetTrophies.path), ReadCounter(services, Counter::Trophies));
    router.Add(std::string(contracts::kGetScore.path), ReadCounter(services, Counter::BestScore));
    router.Add(std::string(contracts::kUpdateJewels.path),
               WriteCounter(services, Counter::Jewels, contracts::query::kJewels, true));
    router.Add(std::string(contracts::kUpdateTrophies.path),
               WriteCounter(services, Counter::Trophies, contracts::query::kTrophies, true));
    // With false, the score is accepted only under "user_id"; the same request with "id" is
    // refused.
    router.Add(std::string(contracts::kUpdateScore.path),
               WriteCounter(services, Counter::BestScore, contracts::query::kHighScore, false));
    router.Add(std::string(contracts::kGetThemes.path), ReadThemes(services));
    // Themes count from 1 and the array from 0, so theme 1 is served at kUpdateTheme[0].
    // OwnedThemes reports themes 1 to 5 only, so a higher count needs a change there too.
    for (int theme = 1; theme <= contracts::kBoughtThemes; ++theme) {
        router.Add(std::string(contracts::kUpdateTheme[theme - 1].path), AddTheme(services, theme));
    }
}

}  // namespace spellspin::server
