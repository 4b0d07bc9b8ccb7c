#include <sodium.h>

#include <memory>

#include "contracts/server_endpoints.h"

#include "server/crypto/sodium.h"
#include "server/mail/mail_message.h"
#include "server/protocol/game_paths.h"
#include "server/protocol/deferred_replies.h"
#include "server/protocol/replies.h"
#include "server/protocol/values.h"
#include "server/store/attempt_limits.h"
#include "server/store/email_logins.h"
#include "server/store/players.h"

namespace spellspin::server {

namespace {

// What a sign-in or sign-up carries from the request thread to the hash pool
// and back. The password is wiped when the last of them lets go of it.
struct PasswordWork {
    std::string email;
    std::string password;
    std::string client;
    std::int64_t now = 0;
    std::optional<EmailLogin> login;
    bool match = false;
    std::string hash;

    ~PasswordWork() { sodium_memzero(password.data(), password.size()); }
};

std::int64_t LinkSeconds(const Services& services) {
    return std::int64_t{services.rules.linkValidHours} * 3600;
}

// Sends the confirmation mail with a fresh link; the link's token is only
// known to the mail, the database keeps its digest.
bool MailLink(Services& services, const std::string& email, const std::string& token, std::int64_t now) {
    const std::string link = services.publicUrl + kConfirmationPath + "?token=" + token;
    MailMessage mail = ConfirmationMail(email, link, services.rules.linkValidHours);
    mail.expiresAt = static_cast<std::time_t>(now + LinkSeconds(services));
    return services.mailer.Send(mail);
}

// Each look-up of an address is counted against the client's address, so
// nobody learns which of a long list of addresses play here.
bool TakeLookUp(Services& services, const Request& request) {
    return AttemptLimits(services.database.ForThisThread())
        .Take(AttemptScope::LookUpAddress, request.clientAddress, services.rules.lookUpsPerAddress, request.now);
}

// Only a confirmed address is found: a sign-up still waiting is no account
// yet, and the game offers its owner the sign-up again, which replaces it.
Outcome FindEmail(Services& services, const Request& request) {
    const QueryValue sent = request.query.Get(contracts::query::kEmail);
    const auto email = EmailAddress(sent);
    if (!email) {
        return replies::WithoutEcho(replies::BadRequest(), sent.text);
    }
    if (!TakeLookUp(services, request)) {
        return replies::WithoutEcho(replies::TooManyAttempts(), *email);
    }
    const auto login = EmailLogins(services.database.ForThisThread()).Find(*email, request.now);
    if (login && login->verified) {
        return replies::Found(*email);
    }
    return replies::WithoutEcho(replies::NoAccount(), *email);
}

struct Credentials {
    std::string email;
    std::string password;
};

// The address and password of a sign-in or sign-up, both within their bounds.
std::optional<Credentials> ReadCredentials(const Request& request) {
    auto email = EmailAddress(request.query.Get(contracts::query::kEmail));
    auto password = Password(request.query.Get(contracts::query::kPassword));
    if (!email || !password) {
        return std::nullopt;
    }
    return Credentials{std::move(*email), std::move(*password)};
}

Reply FinishSignIn(Services& services, const PasswordWork& work) {
    if (!work.match) {
        return replies::WrongSignIn();  // both attempts stay counted
    }
    AttemptLimits limits(services.database.ForThisThread());
    limits.Forget(AttemptScope::SignInAccount, work.email);
    limits.GiveBack(AttemptScope::SignInAddress, work.client, services.rules.signInPerAddress);
    return work.login->verified ? replies::Success() : replies::SignInNotConfirmed();
}

// The attempt is counted against the account and the address before any
// hashing, and a sign-in costs exactly one hash: against the stored one, or
// against a stand-in for an unknown address.
Outcome SignIn(Services& services, const Request& request) {
    const auto credentials = ReadCredentials(request);
    if (!credentials) {
        return replies::BadRequest();
    }
    const std::string& email = credentials->email;
    Database& db = services.database.ForThisThread();
    AttemptLimits limits(db);
    if (!limits.Take(AttemptScope::SignInAccount, email, services.rules.signInPerAccount, request.now)) {
        return replies::TooManyAttempts();
    }
    if (!limits.Take(AttemptScope::SignInAddress, request.clientAddress, services.rules.signInPerAddress,
                     request.now)) {
        limits.GiveBack(AttemptScope::SignInAccount, email, services.rules.signInPerAccount);
        return replies::TooManyAttempts();
    }
    auto work = std::make_shared<PasswordWork>();
    work->email = email;
    work->password = credentials->password;
    work->client = std::string(request.clientAddress);
    work->now = request.now;
    work->login = EmailLogins(db).Find(email, request.now);
    return OffRequestThread(
        services,
        [&services, work] {
            if (work->login) {
                work->match = services.hasher.Verify(work->login->passwordHash, work->password);
            } else {
                services.hasher.VerifyNothing(work->password);
            }
        },
        [&services, work] { return FinishSignIn(services, *work); });
}

Reply FinishSignUp(Services& services, const PasswordWork& work) {
    const std::string token = RandomToken();
    EmailLogins logins(services.database.ForThisThread());
    if (!logins.AddPending(work.email, work.hash, TokenDigest(token), work.now + LinkSeconds(services), work.now)) {
        return replies::AlreadyRegistered();
    }
    if (!MailLink(services, work.email, token, work.now)) {
        logins.RemovePending(work.email);
        return replies::MailNotSent();
    }
    return replies::Success();
}

// Every sign-up from an address is counted, before its hash, since each
// costs a hash and a mail; an address already taken is refused before the
// hash. A sign-up still waiting on its link takes nothing: this one replaces
// it and mails a new link.
Outcome SignUp(Services& services, const Request& request) {
    const auto credentials = ReadCredentials(request);
    if (!credentials) {
        return replies::BadRequest();
    }
    const std::string& email = credentials->email;
    Database& db = services.database.ForThisThread();
    if (!AttemptLimits(db).Take(AttemptScope::RegisterAddress, request.clientAddress,
                                services.rules.signUpPerAddress, request.now)) {
        return replies::TooManyAttempts();
    }
    const auto login = EmailLogins(db).Find(email, request.now);
    if ((login && login->verified) || Players(db).KeyTaken(email)) {
        return replies::AlreadyRegistered();
    }
    auto work = std::make_shared<PasswordWork>();
    work->email = email;
    work->password = credentials->password;
    work->now = request.now;
    return OffRequestThread(
        services, [&services, work] { work->hash = services.hasher.Hash(work->password); },
        [&services, work] { return FinishSignUp(services, *work); });
}

// Sign-up has sent the mail already; asking again within the mail interval
// sends nothing more, so nobody can flood an address.
Outcome SendMail(Services& services, const Request& request) {
    const auto email = EmailAddress(request.query.Get(contracts::query::kEmail));
    if (!email) {
        return replies::BadRequest();
    }
    EmailLogins logins(services.database.ForThisThread());
    const auto login = logins.Find(*email, request.now);
    if (!login) {
        return replies::NoAccount();
    }
    if (login->verified) {
        return replies::AlreadyConfirmed();
    }
    if (request.now - login->mailSentAt < services.rules.mailIntervalSeconds) {
        return replies::MailAlreadySent();
    }
    const std::string token = RandomToken();
    if (!logins.ReplaceToken(*email, TokenDigest(token), request.now + LinkSeconds(services), request.now)) {
        return replies::NoAccount();
    }
    return MailLink(services, *email, token, request.now) ? replies::Success() : replies::MailNotSent();
}

Outcome CheckConfirmed(Services& services, const Request& request) {
    const auto email = EmailAddress(request.query.Get(contracts::query::kEmail));
    if (!email) {
        return replies::BadRequest();
    }
    if (!TakeLookUp(services, request)) {
        return replies::TooManyAttempts();
    }
    const auto login = EmailLogins(services.database.ForThisThread()).Find(*email, request.now);
    if (!login) {
        return replies::NoAccount();
    }
    return login->verified ? replies::Verified() : replies::NotConfirmedYet();
}

}  // namespace

void AddEmailPaths(Router& router, Services& services) {
    router.Add(std::string(contracts::kEmailGetUser.path), [&services](const Request& r) { return FindEmail(services, r); });
    router.Add(std::string(contracts::kEmailLogin.path), [&services](const Request& r) { return SignIn(services, r); });
    router.Add(std::string(contracts::kEmailRegister.path), [&services](const Request& r) { return SignUp(services, r); });
    router.Add(std::string(contracts::kEmailSend.path), [&services](const Request& r) { return SendMail(services, r); });
    router.Add(std::string(contracts::kEmailVerified.path), [&services](const Request& r) { return CheckConfirmed(services, r); });
}

void AddConfirmationLinkPath(Router& router, Services& services) {
    router.Add(kConfirmationPath, [&services](const Request& request) -> Outcome {
        const auto token = LinkToken(request.query.Get("token"));
        if (!token) {
            return replies::LinkInvalid();
        }
        const auto email = EmailLogins(services.database.ForThisThread()).Confirm(TokenDigest(*token), request.now);
        return email ? replies::LinkConfirmed() : replies::LinkInvalid();
    });
}

}  // namespace spellspin::server
