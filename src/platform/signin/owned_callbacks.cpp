#include "platform/signin/owned_callbacks.h"

namespace spellspin::platform {

void OwnedCallbacks::Post(const OperationTarget& owner, std::function<void()> callback) {
    queue_.push_back(Entry{&owner, std::move(callback)});
}

void OwnedCallbacks::Deliver() {
    // A callback may post more or end owners, so each entry is taken off the
    // queue before it runs and the count is fixed first.
    for (std::size_t due = queue_.size(); due > 0 && !queue_.empty(); --due) {
        Entry entry = std::move(queue_.front());
        queue_.pop_front();
        entry.callback();
    }
}

void OwnedCallbacks::Cancel(const OperationTarget& owner) {
    std::erase_if(queue_, [&owner](const Entry& entry) { return entry.owner == &owner; });
}

}  // namespace spellspin::platform
