/*
 * Settles the outcome of a request as it is sent, from the reachable flag and the scripted
 * replies, and queues it until the next Collect.
 */
#include "platform/net/scripted_web_requests.h"

#include <utility>

#include "platform/net/server_address.h"

namespace spellspin::platform {

void ScriptedWebRequests::Send(TaskId task, const std::string& url) {
    if (!reachable_) {
        answered_.push_back(Arrival{task, std::nullopt, "the network is off"});
        return;
    }
    const std::string target = TargetOf(url);
    // The query and fragment are cut off for the lookup: /score?id=7 finds the reply for /score.
    const std::string path = target.substr(0, target.find_first_of("?#"));
    const auto reply = replies_.find(path);
    if (reply == replies_.end()) {
        answered_.push_back(Arrival{task, std::nullopt, "no reply is scripted for " + path});
        return;
    }
    answered_.push_back(Arrival{task, reply->second, {}});
}

void ScriptedWebRequests::Collect(std::vector<Arrival>& arrived) {
    // The queue is emptied before its arrivals are moved out.
    for (Arrival& arrival : std::exchange(answered_, {})) {
        arrived.push_back(std::move(arrival));
    }
}

}  // namespace spellspin::platform
