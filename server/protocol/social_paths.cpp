/*
 * Answers whether a user name is free, and finds or creates accounts bound to a Facebook id or an
 * Apple token. The handlers check their values first and then use this thread's database. Both
 * registrations create the account through Register, but treat a key that is already bound
 * differently: Facebook goes on to a rename, Apple refuses.
 */
#include "contracts/server_endpoints.h"
#include "server/protocol/game_paths.h"
#include "server/protocol/replies.h"
#include "server/protocol/values.h"
#include "server/store/attempt_limits.h"
#include "server/store/players.h"

namespace spellspin::server {

namespace {

Outcome CheckUsername(Services& services, const Request& request) {
    const auto name = UserName(request.query.Get(contracts::query::kId));
    if (!name) {
        return replies::BadRequest();
    }
    // The answer reserves nothing: a name that is free now can be taken before the player
    // registers.
    return Players(services.database.ForThisThread()).NameTaken(*name) ? replies::Exists() : replies::NameFree();
}

enum class Registered { Added, Taken, TooMany };

// New accounts are counted per address as e-mail sign-ups are, before they
// are made, so no client can fill the database or the boards; a key that
// turns out to be bound already is taken back off the count.
Registered Register(Services& services, const Request& request, const std::string& key, PlayerKind kind,
                    const std::string& name) {
    Database& db = services.database.ForThisThread();
    AttemptLimits limits(db);
    // The scope and the rule are the ones SignUp uses, so e-mail, Facebook and Apple registrations
    // from one address share a single count: four e-mail sign-ups and six Apple ones make up the
    // default ten.
    const AttemptRule& rule = services.rules.signUpPerAddress;
    if (!limits.Take(AttemptScope::RegisterAddress, request.clientAddress, rule, request.now)) {
        return Registered::TooMany;
    }
    if (Players(db).Add(key, kind, name, request.now)) {
        return Registered::Added;
    }
    limits.GiveBack(AttemptScope::RegisterAddress, request.clientAddress, rule);
    return Registered::Taken;
}

// A Facebook id already bound stays with its account; registering it again
// only changes that account's name, and is no new account to count.
Outcome RegisterFacebook(Services& services, const Request& request) {
    const auto key = NewAccountKey(request.query.Get(contracts::query::kId));
    const auto name = UserName(request.query.Get(contracts::query::kUsername));
    if (!key || !name) {
        return replies::BadRequest();
    }
    Players players(services.database.ForThisThread());
    // Asking first keeps a repeated registration away from the count, so a player whose address
    // has used up its attempts can still change the name.
    if (!players.Has(*key, PlayerKind::Facebook)) {
        switch (Register(services, request, *key, PlayerKind::Facebook, *name)) {
            case Registered::Added: return replies::Success();
            case Registered::TooMany: return replies::TooManyAttempts();
            // The key was bound after the check above, or belongs to another kind of account.
            // Rename decides: it is limited to Facebook accounts, and if it fails the key is
            // reported as already registered.
            case Registered::Taken: break;
        }
    }
    return players.Rename(*key, PlayerKind::Facebook, *name) ? replies::Renamed() : replies::AlreadyRegistered();
}

Outcome FindApple(Services& services, const Request& request) {
    const QueryValue sent = request.query.Get(contracts::query::kId);
    const auto token = AppleToken(sent);
    if (!token) {
        // There is no checked token here, so the raw text is compared with the refusal.
        return replies::WithoutEcho(replies::BadRequest(), sent.text);
    }
    if (Players(services.database.ForThisThread()).Has(*token, PlayerKind::Apple)) {
        return replies::Found(*token);
    }
    // A token "account" would be found in "no account" and read as a success, so that reply goes
    // out with an empty body.
    return replies::WithoutEcho(replies::NoAccount(), *token);
}

Outcome RegisterApple(Services& services, const Request& request) {
    const auto key = AppleToken(request.query.Get(contracts::query::kId));
    const auto name = UserName(request.query.Get(contracts::query::kUsername));
    if (!key || !name) {
        return replies::BadRequest();
    }
    switch (Register(services, request, *key, PlayerKind::Apple, *name)) {
        case Registered::Added: return replies::Success();
        case Registered::TooMany: return replies::TooManyAttempts();
        // Unlike a Facebook id, a bound token is refused and the name sent with it is not used.
        case Registered::Taken: break;
    }
    return replies::AlreadyRegistered();
}

}  // namespace

// The handlers keep a reference to the services, which must therefore outlive the router.
void AddSocialPaths(Router& router, Services& services) {
    router.Add(std::string(contracts::kCheckUsername.path), [&services](const Request& r) { return CheckUsername(services, r); });
    router.Add(std::string(contracts::kFacebookRegister.path), [&services](const Request& r) { return RegisterFacebook(services, r); });
    router.Add(std::string(contracts::kAppleGetUser.path), [&services](const Request& r) { return FindApple(services, r); });
    router.Add(std::string(contracts::kAppleRegister.path), [&services](const Request& r) { return RegisterApple(services, r); });
}

}  // namespace spellspin::server
