/*
 * Ends each login with the oldest scripted outcome, or the configured one when none is queued.
 * LogIn only posts the answer; one of the two callbacks runs when Update delivers it.
 */
#include "platform/signin/local_apple_sign_in.h"

#include <utility>

namespace spellspin::platform {

void LocalAppleSignIn::LogIn(const OperationTarget& owner, AppleLoginScopes scopes, Success success,
                             Failure failure) {
    asked_ = scopes;
    // The outcome is fixed now, not at delivery, so a Script call made after this one affects a
    // later login.
    AppleOutcome outcome = configured_;
    if (!scripted_.empty()) {
        outcome = std::move(scripted_.front());
        scripted_.pop_front();
    }
    pending_.Post(owner, [outcome = std::move(outcome), success = std::move(success), failure = std::move(failure)] {
        switch (outcome.kind) {
            case AppleOutcome::Kind::Success:
                // The token's characters become bytes one for one: "abc" gives 97, 98, 99.
                success(AppleCredential{{outcome.token.begin(), outcome.token.end()}, outcome.email});
                return;
            case AppleOutcome::Kind::NoCredential:
                success(std::nullopt);
                return;
            case AppleOutcome::Kind::Cancel:
                failure("the player cancelled the sign-in");
                return;
            case AppleOutcome::Kind::Error:
                failure(outcome.error.empty() ? "the sign-in failed" : outcome.error);
                return;
        }
    });
}

}  // namespace spellspin::platform
