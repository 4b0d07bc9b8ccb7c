#pragma once

#include <deque>
#include <functional>

namespace spellspin::platform {

class OperationTarget;

// Results a sign-in service holds for a later frame, each bound to the
// behaviour that asked: one whose owner has ended is dropped unrun.
class OwnedCallbacks {
public:
    void Post(const OperationTarget& owner, std::function<void()> callback);
    // Runs what was posted before this call, oldest first; what those post
    // waits for the next call.
    void Deliver();
    void Cancel(const OperationTarget& owner);
    bool empty() const { return queue_.empty(); }

private:
    struct Entry {
        const OperationTarget* owner;
        std::function<void()> callback;
    };
    std::deque<Entry> queue_;
};

}  // namespace spellspin::platform
