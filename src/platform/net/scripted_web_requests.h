#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/net/web_requests.h"

namespace spellspin::platform {

// A game server for the script driver and tests: each path answers with the
// text scripted for it, on the first Poll after the request. A path with no
// scripted answer, or any request while the network is off, fails as an
// unreachable server does.
class ScriptedWebRequests final : public WebRequests {
public:
    explicit ScriptedWebRequests(Log& log) : WebRequests(log) { KeepSent(); }

    // The answer to every later request of `path` (without its query).
    void SetReply(std::string path, std::string text) { replies_[std::move(path)] = std::move(text); }
    void SetReachable(bool reachable) { reachable_ = reachable; }

private:
    void Send(TaskId task, const std::string& url) override;
    void Abandon(TaskId) override {}
    void Collect(std::vector<Arrival>& arrived) override;

    std::map<std::string, std::string, std::less<>> replies_;
    std::vector<Arrival> answered_;
    bool reachable_ = true;
};

}  // namespace spellspin::platform
