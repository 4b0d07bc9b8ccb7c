#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/services.h"

namespace spellspin::platform {

class OperationTarget;

struct AppleCredential {
    std::vector<uint8_t> identityToken;  // UTF-8 text as bytes; it names the account
    std::string email;
};

// What a login asks the player to share. The game asks for both and sends
// no nonce and no state.
struct AppleLoginScopes {
    bool fullName = true;
    bool email = true;
};

// Sign in with an Apple ID. Results wait until the per-frame step Update,
// which the menu runs every frame once it has started a login; each belongs
// to the behaviour that asked and never runs after it has ended.
class AppleSignIn : public OwnedWork {
public:
    // A success may come without a credential (the account gave none).
    using Success = std::function<void(const std::optional<AppleCredential>&)>;
    using Failure = std::function<void(const std::string& error)>;

    virtual void LogIn(const OperationTarget& owner, AppleLoginScopes scopes, Success success, Failure failure) = 0;
    virtual void Update() = 0;
};

}  // namespace spellspin::platform
