#include "server/store/journal_gate.h"

namespace spellspin::server {

JournalGate::JournalGate(std::int64_t behind, std::chrono::microseconds longest)
    : behind_(behind), longest_(longest) {}

void JournalGate::WaitWhileBehind() {
    std::unique_lock lock(framesMutex_);
    caughtUp_.wait_for(lock, longest_, [this] { return written_ - copied_ <= behind_; });
}

void JournalGate::Written(std::int64_t frames) {
    const std::lock_guard lock(framesMutex_);
    written_ = frames;
}

// After the journal starts over, the first commit reports fewer frames than
// were copied before; the difference is then below zero until the next
// checkpoint, which is as it should be: nothing is waiting to be copied.
void JournalGate::Copied(std::int64_t frames) {
    {
        const std::lock_guard lock(framesMutex_);
        copied_ = frames;
    }
    caughtUp_.notify_all();
}

std::int64_t JournalGate::Behind() const {
    const std::lock_guard lock(framesMutex_);
    return written_ - copied_;
}

void JournalGate::HoldBehind(std::int64_t frames, std::chrono::microseconds longest) {
    {
        const std::lock_guard lock(framesMutex_);
        behind_ = frames;
        longest_ = longest;
    }
    caughtUp_.notify_all();
}

}  // namespace spellspin::server
