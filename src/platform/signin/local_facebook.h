#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/signin/facebook.h"
#include "platform/signin/owned_callbacks.h"
#include "platform/signin/standin_identities.h"

namespace spellspin::platform {

// How the next Facebook login of the stand-in ends.
struct FacebookOutcome {
    enum class Kind { Success, Cancel, GraphError };
    Kind kind = Kind::Success;
    std::string id;
    std::optional<std::string> firstName;  // none: the account has no first name
};

// Facebook without Facebook: a login signs in as the build's configured
// identity, or ends as a test scripted it. Its screens "cover" the game for
// one frame: the visibility callback hears false as a login starts and true
// as it ends. Results arrive at the next Deliver, one frame later.
class LocalFacebook final : public Facebook {
public:
    explicit LocalFacebook(const StandInIdentities& identities)
        : configured_{FacebookOutcome::Kind::Success, identities.facebookId, identities.facebookFirstName} {}

    void Init(const OperationTarget& owner, InitDone done, Visibility visibility) override;
    void WatchVisibility(const OperationTarget& owner, Visibility visibility) override;
    bool IsInitialized() const override { return initialized_; }
    void ActivateApp() override { ++activations_; }
    void LogInWithReadPermissions(const OperationTarget& owner, std::vector<std::string> permissions,
                                  LoginDone done) override;
    bool IsLoggedIn() const override { return signedIn_.has_value(); }
    std::optional<FacebookAccessToken> AccessToken() const override;
    void GraphGet(const OperationTarget& owner, std::string path, GraphDone done) override;
    void LogOut() override { signedIn_.reset(); }
    void CancelOwner(const OperationTarget& owner) override;

    // The next login ends this way; outcomes queue in order.
    void Script(FacebookOutcome outcome) { scripted_.push_back(std::move(outcome)); }
    void Deliver() { pending_.Deliver(); }
    // Whether no result waits for the next Deliver.
    bool Idle() const { return pending_.empty(); }
    int activations() const { return activations_; }
    // The permissions the last login asked for.
    const std::vector<std::string>& askedPermissions() const { return asked_; }

private:
    void Show(bool gameShown);
    GraphResult Answer(const std::string& path) const;

    OwnedCallbacks pending_;
    std::deque<FacebookOutcome> scripted_;
    FacebookOutcome configured_;
    std::optional<FacebookOutcome> signedIn_;
    std::vector<std::string> asked_;
    bool initialized_ = false;
    int activations_ = 0;
    const OperationTarget* visibilityOwner_ = nullptr;
    Visibility visibility_;
};

}  // namespace spellspin::platform
