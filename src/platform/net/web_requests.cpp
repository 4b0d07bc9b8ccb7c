/*
 * Tracks each web request as a task from the call that makes it until Poll hands over its result
 * or its owner ends. Fetch records the task before it either passes the URL to Send or queues a
 * refusal. Poll then joins finished transfers and refusals in one list and runs their
 * continuations, dropping an arrival whose task is no longer in the table.
 */
#include "platform/net/web_requests.h"

#include <utility>

#include "platform/log/log.h"
#include "platform/net/server_address.h"

namespace spellspin::platform {

void WebRequests::Get(const OperationTarget& owner, const std::string& url, Continuation then) {
    Fetch(owner, url, [then = std::move(then)](const std::optional<std::string>& body) {
        then(body ? *body : std::string{});
    });
}

void WebRequests::Fetch(const OperationTarget& owner, const std::string& url, Outcome then) {
    const TaskId task = nextTask_++;
    tasks_.emplace(task, Task{&owner, std::move(then)});
    // A refusal is queued for Poll instead of being answered here, so the continuation does not
    // run before Fetch has returned.
    if (const auto refusal = RefusalOf(url)) {
        if (refusalsLogged_.insert(*refusal).second) {
            log_.Error(*refusal);
        }
        refused_.push_back(Arrival{task, std::nullopt, {}});
        return;
    }
    if (keepSent_) {
        sent_.push_back(TargetOf(url));
    }
    Send(task, url);
}

void WebRequests::Poll() {
    std::vector<Arrival> arrived;
    Collect(arrived);
    // Emptying refused_ first means a refusal queued by a continuation below waits for the next
    // Poll.
    for (Arrival& refused : std::exchange(refused_, {})) {
        arrived.push_back(std::move(refused));
    }
    // A continuation may send more requests or end owners; each arrival looks
    // its task up afresh, and one whose owner has gone is skipped.
    for (Arrival& arrival : arrived) {
        auto it = tasks_.find(arrival.task);
        if (it == tasks_.end()) {
            continue;
        }
        // The function is moved out and its entry erased before the call, so a CancelOwner from
        // inside the continuation cannot destroy it while it runs.
        Outcome then = std::move(it->second.then);
        tasks_.erase(it);
        if (!arrival.body && !arrival.error.empty()) {
            log_.Warn("web request failed: " + arrival.error);
        }
        then(arrival.body);
    }
}

void WebRequests::CancelOwner(const OperationTarget& owner) {
    for (auto it = tasks_.begin(); it != tasks_.end();) {
        if (it->second.owner == &owner) {
            Abandon(it->first);
            it = tasks_.erase(it);
        } else {
            ++it;
        }
    }
}

std::size_t WebRequests::PendingFor(const OperationTarget& owner) const {
    std::size_t count = 0;
    for (const auto& [task, entry] : tasks_) {
        count += entry.owner == &owner ? 1 : 0;
    }
    return count;
}

void WebRequests::WaitForNews(std::chrono::milliseconds limit) {
    if (refused_.empty() && !tasks_.empty()) {
        AwaitTransfers(limit);
    }
}

std::vector<std::string> WebRequests::DrainSent() { return std::exchange(sent_, {}); }

}  // namespace spellspin::platform
