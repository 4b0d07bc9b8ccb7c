#pragma once

#include <deque>
#include <string>

#include "platform/signin/apple_sign_in.h"
#include "platform/signin/owned_callbacks.h"
#include "platform/signin/standin_identities.h"

namespace spellspin::platform {

// How the next Apple login of the stand-in ends.
struct AppleOutcome {
    enum class Kind { Success, NoCredential, Error, Cancel };
    Kind kind = Kind::Success;
    std::string token;  // the identity token of a success
    std::string email;
    std::string error;  // the error callback's text
};

// Sign in with Apple without Apple: a login succeeds with the build's
// configured token, or ends as a test scripted it, at the next Update.
class LocalAppleSignIn final : public AppleSignIn {
public:
    explicit LocalAppleSignIn(const StandInIdentities& identities)
        : configured_{AppleOutcome::Kind::Success, identities.appleToken, {}, {}} {}

    void LogIn(const OperationTarget& owner, AppleLoginScopes scopes, Success success, Failure failure) override;
    void Update() override { pending_.Deliver(); }
    void CancelOwner(const OperationTarget& owner) override { pending_.Cancel(owner); }

    void Script(AppleOutcome outcome) { scripted_.push_back(std::move(outcome)); }
    // What the last login asked the player to share.
    AppleLoginScopes askedScopes() const { return asked_; }

private:
    OwnedCallbacks pending_;
    std::deque<AppleOutcome> scripted_;
    AppleOutcome configured_;
    AppleLoginScopes asked_;
};

}  // namespace spellspin::platform
