#pragma once

#include <map>
#include <vector>

#include "platform/net/web_requests.h"

struct emscripten_fetch_t;

namespace spellspin::platform::web {

// What the requests have learnt of the network: a request that could not
// reach the server at all says the internet is away, the next one that does
// says it is back.
struct RequestHealth {
    bool lastFailed = false;
};

// Requests through the browser's fetch (emscripten_fetch): the browser runs
// them beside the game, and their replies wake the page for the next
// frame's Poll.
class FetchWebRequests final : public WebRequests {
public:
    explicit FetchWebRequests(Log& log) : WebRequests(log) {}
    ~FetchWebRequests() override;

    const RequestHealth& health() const { return health_; }

private:
    void Send(TaskId task, const std::string& url) override;
    void Abandon(TaskId task) override;
    void Collect(std::vector<Arrival>& arrived) override;

    static void Succeeded(emscripten_fetch_t* fetch);
    static void Failed(emscripten_fetch_t* fetch);
    void Arrive(emscripten_fetch_t* fetch, bool reachedServer);

    std::map<emscripten_fetch_t*, TaskId> running_;
    std::vector<Arrival> arrived_;
    RequestHealth health_;
};

}  // namespace spellspin::platform::web
