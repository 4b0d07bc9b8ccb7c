#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services.h"

namespace spellspin::platform {

class OperationTarget;

// What the game reads of the signed-in Facebook user.
namespace facebook {
inline constexpr std::string_view kPublicProfile = "public_profile";
inline constexpr std::string_view kEmail = "email";
inline constexpr std::string_view kIdPath = "/me?fields=id";
inline constexpr std::string_view kFirstNamePath = "/me?fields=first_name";
}  // namespace facebook

struct FacebookAccessToken {
    std::string userId;
    std::vector<std::string> permissions;
};

struct FacebookLoginResult {
    bool cancelled = false;
    std::string error;  // empty when the login went through or was cancelled
};

// A Graph API answer: an error text, or the fields asked for.
struct GraphResult {
    std::string error;
    std::map<std::string, std::string, std::less<>> fields;

    bool ok() const { return error.empty(); }
};

// Facebook login as the menu uses it. Every callback runs on the main thread
// in a later frame and belongs to the behaviour that asked for it, as a reply
// task does: it never runs after that behaviour has ended.
class Facebook : public OwnedWork {
public:
    using InitDone = std::function<void()>;
    // False while the service's own screens cover the game, true when the
    // game shows again.
    using Visibility = std::function<void(bool gameShown)>;
    using LoginDone = std::function<void(const FacebookLoginResult&)>;
    using GraphDone = std::function<void(const GraphResult&)>;

    virtual void Init(const OperationTarget& owner, InitDone done, Visibility visibility) = 0;
    // Hands the visibility signal to a later owner, such as a menu opened
    // again once the service is initialised: the service keeps one listener,
    // and one that has ended hears nothing.
    virtual void WatchVisibility(const OperationTarget& owner, Visibility visibility) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    virtual void LogInWithReadPermissions(const OperationTarget& owner, std::vector<std::string> permissions,
                                          LoginDone done) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::optional<FacebookAccessToken> AccessToken() const = 0;
    virtual void GraphGet(const OperationTarget& owner, std::string path, GraphDone done) = 0;
    virtual void LogOut() = 0;
};

}  // namespace spellspin::platform
