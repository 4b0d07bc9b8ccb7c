#include "server/protocol/game_paths.h"
#include "server/protocol/replies.h"
#include "server/protocol/values.h"
#include "server/store/players.h"

namespace spellspin::server {

namespace {

Outcome CheckUsername(Services& services, const Request& request) {
    const auto name = UserName(request.query.Get("id"));
    if (!name) {
        return replies::BadRequest();
    }
    return Players(services.database.ForThisThread()).NameTaken(*name) ? replies::Exists() : replies::NameFree();
}

// A Facebook id already bound stays with its account; registering it again
// only changes that account's name.
Outcome RegisterFacebook(Services& services, const Request& request) {
    const auto key = NewAccountKey(request.query.Get("id"));
    const auto name = UserName(request.query.Get("username"));
    if (!key || !name) {
        return replies::BadRequest();
    }
    Players players(services.database.ForThisThread());
    if (players.Add(*key, PlayerKind::Facebook, *name, request.now)) {
        return replies::Success();
    }
    return players.Rename(*key, PlayerKind::Facebook, *name) ? replies::Renamed() : replies::AlreadyRegistered();
}

Outcome FindApple(Services& services, const Request& request) {
    const QueryValue sent = request.query.Get("id");
    const auto token = NewAccountKey(sent);
    if (!token) {
        return replies::WithoutEcho(replies::BadRequest(), sent.text);
    }
    if (Players(services.database.ForThisThread()).Has(*token, PlayerKind::Apple)) {
        return replies::Found(*token);
    }
    return replies::WithoutEcho(replies::NoAccount(), *token);
}

Outcome RegisterApple(Services& services, const Request& request) {
    const auto key = NewAccountKey(request.query.Get("id"));
    const auto name = UserName(request.query.Get("username"));
    if (!key || !name) {
        return replies::BadRequest();
    }
    const bool added = Players(services.database.ForThisThread()).Add(*key, PlayerKind::Apple, *name, request.now);
    return added ? replies::Success() : replies::AlreadyRegistered();
}

}  // namespace

void AddSocialPaths(Router& router, Services& services) {
    router.Add("/check_username.php", [&services](const Request& r) { return CheckUsername(services, r); });
    router.Add("/fb_register_user.php", [&services](const Request& r) { return RegisterFacebook(services, r); });
    router.Add("/apple_get_user.php", [&services](const Request& r) { return FindApple(services, r); });
    router.Add("/apple_register_user.php", [&services](const Request& r) { return RegisterApple(services, r); });
}

}  // namespace spellspin::server
