/*
 * Keeps delayed calls in an unsorted list and runs them as game time reaches their due times. Real
 * time enters through Advance, which scales it, moves the clocks, takes the due calls out and runs
 * them by name on their owners. Pass moves the same clocks without looking at the list, so its
 * step has to stay within what QuietRealUs returned. An owner stays a bare pointer here, so it
 * must call CancelOwner before it is destroyed.
 */
#include "platform/time/scheduler.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace spellspin::platform {

void Scheduler::Invoke(OperationTarget& owner, std::string name, double seconds) {
    Add(owner, {}, std::move(name), seconds);
}

void Scheduler::InvokeLasting(OperationTarget& owner, std::string_view name, double seconds) {
    Add(owner, name, {}, seconds);
}

void Scheduler::Add(OperationTarget& owner, std::string_view lasting, std::string owned, double seconds) {
    // A negative delay counts as zero, so the call is due at the present game time and runs in the
    // next Advance.
    const double delayUs = std::max(0.0, seconds) * 1e6;
    calls_.push_back({gameTimeUs_ + std::llround(delayUs), nextSequence_++, &owner, lasting, std::move(owned)});
}

void Scheduler::CancelOwner(const OperationTarget& owner) {
    std::erase_if(calls_, [&](const Call& c) { return c.owner == &owner; });
    // Calls already taken out by Advance are no longer in calls_, so the owner is noted for its
    // loop to skip.
    if (running_) {
        cancelledDuringRun_.push_back(&owner);
    }
}

// Calls taken out for the running frame are not counted, so an operation that re-arms itself sees
// just the new call.
std::size_t Scheduler::PendingFor(const OperationTarget& owner) const {
    return static_cast<std::size_t>(
        std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.owner == &owner; }));
}

std::size_t Scheduler::PendingFor(const OperationTarget& owner, std::string_view name) const {
    return static_cast<std::size_t>(std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) {
        return c.owner == &owner && c.name() == name;
    }));
}

std::optional<int64_t> Scheduler::RealUsUntilNextCall() const {
    if (calls_.empty() || timeScale_ <= 0.0) {
        return std::nullopt;
    }
    const auto earliest = std::min_element(calls_.begin(), calls_.end(),
                                           [](const Call& a, const Call& b) { return a.dueUs < b.dueUs; });
    // The carry is game time already earned. With 100 µs to go, scale 0.5 and carry 0.5, the wait
    // is 99.5 / 0.5 = 199 µs.
    const double gameUs = static_cast<double>(earliest->dueUs - gameTimeUs_) - scaledCarryUs_;
    // Rounded up, since waking a fraction early would find nothing due.
    return std::max<int64_t>(0, static_cast<int64_t>(std::ceil(gameUs / timeScale_)));
}

int64_t Scheduler::StillWaitUs() const {
    return std::min(RealUsUntilNextCall().value_or(kLongestStillUs), kLongestStillUs);
}

int64_t Scheduler::QuietRealUs() const {
    constexpr int64_t kForever = std::numeric_limits<int64_t>::max();
    if (timeScale_ == 0.0) {
        return kForever;
    }
    if (timeScale_ != 1.0 || scaledCarryUs_ != 0.0) {
        return 0;
    }
    if (calls_.empty()) {
        return kForever;
    }
    const auto earliest = std::min_element(calls_.begin(), calls_.end(),
                                           [](const Call& a, const Call& b) { return a.dueUs < b.dueUs; });
    // One microsecond short, because a call runs at its due time: due at 1000 with the clock at
    // 400 gives 599.
    return std::max<int64_t>(0, earliest->dueUs - gameTimeUs_ - 1);
}

void Scheduler::Pass(int64_t realUs) {
    runningTimeUs_ += realUs;
    if (timeScale_ == 1.0) {
        gameTimeUs_ += realUs;
    }
}

std::vector<std::string> Scheduler::Advance(int64_t realDeltaUs) {
    runningTimeUs_ += realDeltaUs;
    // The fraction of a microsecond a stretched frame leaves is carried over,
    // so game time at any scale never drifts from real time times the scale.
    const double scaled = static_cast<double>(realDeltaUs) * timeScale_ + scaledCarryUs_;
    // A 16667 µs frame at scale 0.5 gives 8333 and carries 0.5; the next gives 8334 and carries
    // nothing.
    const double whole = std::floor(scaled);
    scaledCarryUs_ = scaled - whole;
    gameTimeUs_ += static_cast<int64_t>(whole);

    // Take the due calls out before running any, so calls added or cancelled
    // while they run cannot disturb this frame's list.
    auto isDue = [&](const Call& c) { return c.dueUs <= gameTimeUs_; };
    // Most updates have nothing due, and they pay no list for it.
    if (std::none_of(calls_.begin(), calls_.end(), isDue)) {
        return {};
    }
    std::vector<Call> due;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(due), isDue);
    std::erase_if(calls_, isDue);
    // std::sort does not keep the order of equals, so the sequence number settles ties.
    std::sort(due.begin(), due.end(), [](const Call& a, const Call& b) {
        return a.dueUs != b.dueUs ? a.dueUs < b.dueUs : a.sequence < b.sequence;
    });

    std::vector<std::string> unknown;
    cancelledDuringRun_.clear();
    running_ = true;
    for (const Call& call : due) {
        if (std::find(cancelledDuringRun_.begin(), cancelledDuringRun_.end(), call.owner) !=
            cancelledDuringRun_.end()) {
            continue;
        }
        if (!call.owner->RunOperation(call.name())) {
            unknown.push_back(call.owner->DescribeTarget() + "." + std::string(call.name()));
        }
    }
    running_ = false;
    cancelledDuringRun_.clear();
    return unknown;
}

}  // namespace spellspin::platform
