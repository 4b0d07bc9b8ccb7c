#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/services.h"

namespace spellspin::platform {

class Log;
class OperationTarget;

// HTTP GET requests, each a reply task that belongs to the behaviour that
// sent it, as its delayed calls do: when the owner ends, the task is
// abandoned and its continuation never runs. Replies are delivered by Poll,
// which the engine calls once a frame on the main thread, in the order they
// arrive. A continuation gets the body as UTF-8 text whatever the HTTP
// status, or the empty text after a network failure; the failure's text goes
// to the log, the URL never does, since it can carry a password or a token.
class WebRequests : public OwnedWork {
public:
    using Continuation = std::function<void(const std::string& reply)>;
    // The body, or nothing after a network failure: for the few callers that
    // tell an unreachable server from an empty answer.
    using Outcome = std::function<void(const std::optional<std::string>& body)>;

    explicit WebRequests(Log& log) : log_(log) {}
    ~WebRequests() override = default;
    WebRequests(const WebRequests&) = delete;
    WebRequests& operator=(const WebRequests&) = delete;

    // A URL that is neither https nor plain http to this machine is not sent:
    // its origin is logged once, and the continuation runs with the empty text.
    void Get(const OperationTarget& owner, const std::string& url, Continuation then);
    void Fetch(const OperationTarget& owner, const std::string& url, Outcome then);
    void Poll();
    void CancelOwner(const OperationTarget& owner) override;

    std::size_t PendingFor(const OperationTarget& owner) const;
    // Whether any request still waits for its reply.
    bool Waiting() const { return !tasks_.empty(); }
    // Blocks until a request in flight has news for Poll (a reply or part of
    // one, a failure) or `limit` has passed; returns at once when none can
    // have any. For the driver and tests, which wait for a reply between
    // frames: the game itself never holds a frame for the network.
    void WaitForNews(std::chrono::milliseconds limit);
    // Whether no reply is awaited, so a Poll would call nothing back.
    bool Idle() const { return tasks_.empty() && refused_.empty(); }
    // From now on, keeps the path and query of each request for DrainSent.
    // Only the driver and tests ask for it: a query can carry a password, so
    // the game itself keeps none.
    void KeepSent() { keepSent_ = true; }
    // The path and query of every request sent since the last call, exactly
    // as sent, while they are kept.
    std::vector<std::string> DrainSent();

protected:
    using TaskId = uint64_t;
    struct Arrival {
        TaskId task = 0;
        std::optional<std::string> body;  // nothing after a network failure
        std::string error;                // why, without the URL
    };

    virtual void Send(TaskId task, const std::string& url) = 0;
    // The owner ended: stop the transfer if it is still running.
    virtual void Abandon(TaskId task) = 0;
    virtual void Collect(std::vector<Arrival>& arrived) = 0;
    // Blocks until the transfers have news for Collect or `limit` passes.
    // Requests that are answered as soon as they are sent wait for nothing.
    virtual void AwaitTransfers(std::chrono::milliseconds /*limit*/) {}

private:
    struct Task {
        const OperationTarget* owner;
        Outcome then;
    };

    Log& log_;
    TaskId nextTask_ = 1;
    std::map<TaskId, Task> tasks_;
    std::vector<Arrival> refused_;
    std::set<std::string> refusalsLogged_;
    std::vector<std::string> sent_;
    bool keepSent_ = false;
};

}  // namespace spellspin::platform
