/*
 * Sends GET requests through emscripten_fetch and keeps their results until they are collected.
 * Send notes each started fetch in running_ beside its task. The browser later calls Succeeded or
 * Failed, which both pass to Arrive; it moves the request's outcome into arrived_ and wakes the
 * page. Collect then hands over what has gathered.
 */
#include "platform/backends/web/fetch_web_requests.h"

#include <emscripten.h>
#include <emscripten/fetch.h>

#include <cstring>
#include <memory>
#include <string>

#include "platform/net/platform_web_requests.h"

namespace spellspin::platform::web {

namespace {

// The game's requests give up as the desktop's do, after 30 s.
constexpr unsigned kRequestMs = 30'000;

EM_JS(void, spellspin_wake, (), { SpellSpinPage.wake(); });

}  // namespace

FetchWebRequests::~FetchWebRequests() {
    for (const auto& [fetch, task] : running_) {
        emscripten_fetch_close(fetch);
    }
}

void FetchWebRequests::Send(TaskId task, const std::string& url) {
    emscripten_fetch_attr_t attr;
    // Fills the whole structure with defaults, so it must come before the fields set below.
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    // Keeps the reply's body in memory, where Arrive reads it from the fetch's data.
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = kRequestMs;
    // The callbacks are static; this pointer is how they find their object again.
    attr.userData = this;
    attr.onsuccess = &FetchWebRequests::Succeeded;
    attr.onerror = &FetchWebRequests::Failed;
    if (emscripten_fetch_t* fetch = emscripten_fetch(&attr, url.c_str())) {
        running_.emplace(fetch, task);
    } else {
        // No callback follows a fetch that never started, so the failure is queued here and the
        // page woken by hand. The caller meets it through Collect like any other result.
        arrived_.push_back({task, std::nullopt, "the browser would not send the request"});
        spellspin_wake();
    }
}

// The map is keyed by fetch, so the task is found by a walk. A task that is not running changes
// nothing, and a result already waiting in arrived_ stays there.
void FetchWebRequests::Abandon(TaskId task) {
    for (auto it = running_.begin(); it != running_.end(); ++it) {
        if (it->second == task) {
            // Closing a running fetch stops it; its callbacks never come.
            emscripten_fetch_close(it->first);
            running_.erase(it);
            return;
        }
    }
}

// Adds to the caller's list without clearing it, and empties its own so each result is handed over
// once.
void FetchWebRequests::Collect(std::vector<Arrival>& arrived) {
    for (Arrival& arrival : arrived_) {
        arrived.push_back(std::move(arrival));
    }
    arrived_.clear();
}

void FetchWebRequests::Succeeded(emscripten_fetch_t* fetch) {
    static_cast<FetchWebRequests*>(fetch->userData)->Arrive(fetch, true);
}

// An HTTP error still brings the server's body, which the game reads as it
// reads any reply; status 0 means the server was never reached.
void FetchWebRequests::Failed(emscripten_fetch_t* fetch) {
    static_cast<FetchWebRequests*>(fetch->userData)->Arrive(fetch, fetch->status != 0);
}

void FetchWebRequests::Arrive(emscripten_fetch_t* fetch, bool reachedServer) {
    const auto found = running_.find(fetch);
    if (found != running_.end()) {
        Arrival arrival{found->second, std::nullopt, {}};
        if (reachedServer) {
            // Built from the byte count, not up to a terminator, so zero bytes inside a body are
            // kept.
            arrival.body = std::string(fetch->data != nullptr ? fetch->data : "", static_cast<std::size_t>(fetch->numBytes));
        } else {
            arrival.error = "the server could not be reached (offline, or the request timed out)";
        }
        arrived_.push_back(std::move(arrival));
        running_.erase(found);
        spellspin_wake();
    }
    // Any HTTP reply, even an error status, clears the flag; only a server that was not reached
    // sets it.
    health_.lastFailed = !reachedServer;
    emscripten_fetch_close(fetch);
}

}  // namespace spellspin::platform::web

namespace spellspin::platform {

std::unique_ptr<WebRequests> MakePlatformWebRequests(Log& log) { return std::make_unique<web::FetchWebRequests>(log); }

}  // namespace spellspin::platform
