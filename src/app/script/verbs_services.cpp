/*
 * Registers the verbs that stand in for the world outside the game: server replies, the network,
 * the date and sign-in outcomes. Others read back what the game sent, opened or shared. Verbs that
 * take a varying number of arguments go straight into verbs_ and check the count themselves, while
 * the rest pass a fixed count on registering. Everything acts on the services the host and engine
 * already hold, so a reply or outcome should be scripted before the game step that needs it.
 */
#include <chrono>

#include "app/script/driver_text.h"
#include "app/script/script_driver.h"
#include "app/script/tokenizer.h"
#include "contracts/request_url.h"
#include "platform/device/local_time.h"
#include "platform/files/build_settings.h"
#include "platform/net/web_requests.h"
#include "platform/signin/local_apple_sign_in.h"
#include "platform/signin/local_facebook.h"

namespace spellspin::app {

namespace {

// A real server's reply may take up to curl's whole-request time-out.
constexpr auto kFetchWait = std::chrono::seconds(35);

// Reads the words after "signin": a[0] is the provider and a[1] the outcome. The caller must pass
// at least two words, since a[1] is read in branches that check only an upper size. "fb success 42
// Ann" gives Success with ID 42 and first name Ann; without the fourth word the name stays unset,
// not empty. A wrong word or count gives nullopt.
std::optional<platform::FacebookOutcome> FacebookOutcomeOf(const std::vector<std::string>& a) {
    using Kind = platform::FacebookOutcome::Kind;
    if (a.size() >= 3 && a.size() <= 4 && a[1] == "success") {
        return platform::FacebookOutcome{Kind::Success, a[2],
                                         a.size() == 4 ? std::optional<std::string>(a[3]) : std::nullopt};
    }
    if (a.size() == 2 && a[1] == "cancel") {
        return platform::FacebookOutcome{Kind::Cancel, {}, std::nullopt};
    }
    // The ID is optional here: "fb graph-error" alone uses the fixed ID graph-error-player.
    if (a.size() <= 3 && a[1] == "graph-error") {
        return platform::FacebookOutcome{Kind::GraphError, a.size() == 3 ? a[2] : "graph-error-player", std::nullopt};
    }
    return std::nullopt;
}

// Follows the same rules as the Facebook reader, including the two-word minimum, but an email left
// out becomes an empty string. The last field carries text only for "error", and is empty when
// none was given.
std::optional<platform::AppleOutcome> AppleOutcomeOf(const std::vector<std::string>& a) {
    using Kind = platform::AppleOutcome::Kind;
    if (a.size() >= 3 && a.size() <= 4 && a[1] == "success") {
        return platform::AppleOutcome{Kind::Success, a[2], a.size() == 4 ? a[3] : "", {}};
    }
    if (a.size() == 2 && a[1] == "no-credential") {
        return platform::AppleOutcome{Kind::NoCredential, {}, {}, {}};
    }
    if (a.size() == 2 && a[1] == "cancel") {
        return platform::AppleOutcome{Kind::Cancel, {}, {}, {}};
    }
    if (a.size() <= 3 && a[1] == "error") {
        return platform::AppleOutcome{Kind::Error, {}, {}, a.size() == 3 ? a[2] : ""};
    }
    return std::nullopt;
}

}  // namespace

void ScriptDriver::RegisterServiceVerbs() {
    Command("reply", 2, [this](const Args& a) -> std::optional<std::string> {
        platform::ScriptedWebRequests* server = scripted_.scriptedServer();
        // With a real server there is nothing to script, so the pointer is null and the verb
        // refuses.
        if (server == nullptr) {
            return "reply scripts the scripted server; this run sends requests to --server";
        }
        if (!a[0].starts_with('/') || a[0].find_first_of("?#") != std::string::npos) {
            return "reply needs a path that starts with / and has no query";
        }
        server->SetReply(a[0], a[1]);
        return std::nullopt;
    });
    ListQuery("net", 0, [this](const Args&) { return engine_.services().Get<platform::WebRequests>().DrainSent(); });
    // The addresses the game opened in the browser since the last call.
    ListQuery("opened", 0, [this](const Args&) { return scripted_.device().DrainOpened(); });
    // The text last shared (the window's clipboard), or "none".
    verbs_["clipboard"] = [this](const Args& a) -> Outcome {
        if (!a.empty()) {
            return {{}, "clipboard takes 0 argument(s)"};
        }
        const std::string& text = scripted_.shareSheet().text();
        // An empty text prints as "none" too, so a script cannot tell sharing nothing from sharing
        // an empty text.
        return {{text.empty() ? std::string("none") : text}, std::nullopt};
    };
    // Sends one request the way the game builds them and prints the reply:
    // fetch PATH [KEY VALUE]...
    verbs_["fetch"] = [this](const Args& a) -> Outcome {
        // A path plus whole pairs makes an odd count: "fetch /a k v" has three arguments, while
        // "fetch /a k" leaves a key without its value.
        if (a.empty() || a.size() % 2 == 0 || !a[0].starts_with('/')) {
            return {{}, "fetch needs: fetch PATH [KEY VALUE]..."};
        }
        std::string target = a[0];
        for (std::size_t i = 1; i + 1 < a.size(); i += 2) {
            contracts::AppendQueryPair(target, a[i], a[i + 1]);
        }
        auto& requests = engine_.services().Get<platform::WebRequests>();
        std::optional<std::string> reply;
        // The callback writes to a local variable, so the request must be answered or cancelled
        // before this handler returns.
        requests.Get(owner_, engine_.services().Get<platform::BuildSettings>().serverUrl + target,
                     [&reply](const std::string& text) { reply = text; });
        const auto deadline = std::chrono::steady_clock::now() + kFetchWait;
        // Polls once before the first wait, so a reply that is already there costs no waiting. An
        // empty reply also ends the loop, because the test is whether the optional is set.
        for (requests.Poll(); !reply && std::chrono::steady_clock::now() < deadline; requests.Poll()) {
            // Rounded up so that the last fraction still waits: 0.4 ms left becomes 1 ms, where
            // truncating would give 0 and spin.
            requests.WaitForNews(std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()));
        }
        if (!reply) {
            // Without this a late reply would be written through the callback's reference after
            // the variable is gone.
            requests.CancelOwner(owner_);
            return {{}, "fetch: no reply within 35 seconds"};
        }
        return {{EscapeForOutput(*reply)}, std::nullopt};
    };
    Command("date", 2, [this](const Args& a) -> std::optional<std::string> {
        const auto when = platform::ParseLocalDateTime(a[0], a[1]);
        if (!when) {
            return "date needs a real day and time: date YYYY-MM-DD HH:MM:SS";
        }
        scripted_.device().SetNow(*when);
        return std::nullopt;
    });
    Query("now", 0, [this](const Args&) { return platform::FormatLocalDateTime(scripted_.device().Now()); });
    Command("network", 1, [this](const Args& a) -> std::optional<std::string> {
        if (a[0] != "on" && a[0] != "off") {
            return "network needs on or off";
        }
        // The device tells the game whether it is online, and the scripted server must agree with
        // it. With --server there is no scripted server, so only the device changes.
        scripted_.device().SetReachable(a[0] == "on");
        if (platform::ScriptedWebRequests* server = scripted_.scriptedServer()) {
            server->SetReachable(a[0] == "on");
        }
        return std::nullopt;
    });
    verbs_["signin"] = [this](const Args& a) -> Outcome {
        // The size test comes first: it protects a[0] here and a[1] in the readers. An unknown
        // provider or an unreadable outcome falls through to the usage text.
        if (a.size() >= 2 && a[0] == "fb") {
            if (auto outcome = FacebookOutcomeOf(a)) {
                host_->facebook().Script(std::move(*outcome));
                return {};
            }
        } else if (a.size() >= 2 && a[0] == "apple") {
            if (auto outcome = AppleOutcomeOf(a)) {
                host_->apple().Script(std::move(*outcome));
                return {};
            }
        }
        return {{},
                "signin needs: signin fb success ID [FIRST_NAME] | fb cancel | fb graph-error [ID] | "
                "apple success TOKEN [EMAIL] | apple no-credential | apple cancel | apple error [TEXT]"};
    };
}

}  // namespace spellspin::app
