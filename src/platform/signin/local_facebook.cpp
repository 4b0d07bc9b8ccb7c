/*
 * Plays a login out over two Deliver calls and answers graph requests from the identity it leaves
 * in signedIn_. Results go through one queue, so they run in a later Deliver, in the order posted,
 * and are dropped if their owner is cancelled first.
 */
#include "platform/signin/local_facebook.h"

#include <utility>

namespace spellspin::platform {

void LocalFacebook::Init(const OperationTarget& owner, InitDone done, Visibility visibility) {
    WatchVisibility(owner, std::move(visibility));
    pending_.Post(owner, [this, done = std::move(done)] {
        // Set before done runs, so the callback already finds the service initialised; if the
        // owner ends first, this Init never sets it.
        initialized_ = true;
        done();
    });
}

void LocalFacebook::LogInWithReadPermissions(const OperationTarget& owner, std::vector<std::string> permissions,
                                             LoginDone done) {
    asked_ = std::move(permissions);
    FacebookOutcome outcome = configured_;
    if (!scripted_.empty()) {
        outcome = std::move(scripted_.front());
        scripted_.pop_front();
    }
    // The first Deliver hides the game and posts the rest; since Deliver runs only what was queued
    // before it, the second one shows the game and reports. The owner is held by reference, which
    // relies on CancelOwner dropping this entry before the owner goes.
    pending_.Post(owner, [this, &owner, outcome = std::move(outcome), done = std::move(done)]() mutable {
        Show(false);
        pending_.Post(owner, [this, outcome = std::move(outcome), done = std::move(done)] {
            Show(true);
            const bool cancelled = outcome.kind == FacebookOutcome::Kind::Cancel;
            if (cancelled) {
                // A cancelled login also clears an earlier sign-in.
                signedIn_.reset();
            } else {
                // A GraphError outcome signs in as well; only the graph requests that follow fail.
                signedIn_ = outcome;
            }
            done(FacebookLoginResult{cancelled, {}});
        });
    });
}

void LocalFacebook::WatchVisibility(const OperationTarget& owner, Visibility visibility) {
    visibilityOwner_ = &owner;
    visibility_ = std::move(visibility);
}

std::optional<FacebookAccessToken> LocalFacebook::AccessToken() const {
    if (!signedIn_) {
        return std::nullopt;
    }
    return FacebookAccessToken{signedIn_->id, asked_};
}

void LocalFacebook::GraphGet(const OperationTarget& owner, std::string path, GraphDone done) {
    // The answer is worked out at delivery, so a LogOut made in between gives the "no user" error.
    pending_.Post(owner, [this, path = std::move(path), done = std::move(done)] { done(Answer(path)); });
}

GraphResult LocalFacebook::Answer(const std::string& path) const {
    if (!signedIn_) {
        return GraphResult{"no user is logged in", {}};
    }
    if (signedIn_->kind == FacebookOutcome::Kind::GraphError) {
        return GraphResult{"the Graph API request failed", {}};
    }
    if (path == facebook::kIdPath) {
        return GraphResult{{}, {{"id", signedIn_->id}}};
    }
    if (path == facebook::kFirstNamePath) {
        GraphResult result;
        // An account without a first name gives a successful result that lacks the field.
        if (signedIn_->firstName) {
            result.fields.emplace("first_name", *signedIn_->firstName);
        }
        return result;
    }
    return GraphResult{"the stand-in answers only the id and the first name", {}};
}

void LocalFacebook::Show(bool gameShown) {
    if (visibility_) {
        visibility_(gameShown);
    }
}

void LocalFacebook::CancelOwner(const OperationTarget& owner) {
    pending_.Cancel(owner);
    // A listener handed to another owner in the meantime stays in place.
    if (visibilityOwner_ == &owner) {
        visibilityOwner_ = nullptr;
        visibility_ = nullptr;
    }
}

}  // namespace spellspin::platform
