#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services.h"

namespace spellspin::platform {

// Something a delayed call can run by name.
class OperationTarget {
public:
    virtual ~OperationTarget() = default;
    // Runs the named operation; false when the target has none of that name.
    virtual bool RunOperation(std::string_view name) = 0;
    virtual std::string DescribeTarget() const = 0;
};

// The game's clock and its delayed calls, in integer microseconds.
// A call runs on the first frame at or after its due time, ties in the order
// they were scheduled. Calls scheduled while a frame runs its calls wait for a
// later frame, so a one-second chain that re-arms itself never runs twice in
// one frame. The time scale stretches game time; 0 stops it.
class Scheduler final : public OwnedWork {
public:
    void Invoke(OperationTarget& owner, std::string name, double seconds);
    // The same for a name whose text lasts as long as the owner's calls (an
    // operation's name kept by the owner), which is then not copied.
    void InvokeLasting(OperationTarget& owner, std::string_view name, double seconds);
    void CancelOwner(const OperationTarget& owner) override;
    std::size_t PendingFor(const OperationTarget& owner) const;
    std::size_t PendingFor(const OperationTarget& owner, std::string_view name) const;

    // Advances both clocks by one frame's real duration and runs the calls due.
    // Returns the names of operations a target did not know, for the log.
    std::vector<std::string> Advance(int64_t realDeltaUs);

    // Real time until the earliest delayed call falls due at the present time
    // scale; nothing when none is waiting or the game clock stands still.
    std::optional<int64_t> RealUsUntilNextCall() const;
    // A rule that counts updates without changing the picture shows its
    // effect at most this late on a still screen.
    static constexpr int64_t kLongestStillUs = 100'000;
    // How long a frame loop may leave a still picture without a frame, in
    // real microseconds from the last frame: until the next delayed call is
    // due, at most kLongestStillUs.
    int64_t StillWaitUs() const;

    // Real time that can pass in one step with no delayed call falling due,
    // for a driver that lets quiet updates pass: until just before the next
    // call, without end while the clock stands still or none waits. None
    // under a time scale other than 0 or 1, whose fractions each update
    // carries over on its own.
    int64_t QuietRealUs() const;
    // Moves both clocks on by `realUs`, at most QuietRealUs(), as that many
    // microseconds of updates would: no call runs.
    void Pass(int64_t realUs);

    int64_t GameTimeUs() const { return gameTimeUs_; }
    int64_t RunningTimeUs() const { return runningTimeUs_; }
    double TimeScale() const { return timeScale_; }
    void SetTimeScale(double scale) { timeScale_ = scale < 0.0 ? 0.0 : scale; }

private:
    struct Call {
        int64_t dueUs;
        uint64_t sequence;
        OperationTarget* owner;
        std::string_view lasting;
        std::string owned;  // the name, when it has no lasting text

        std::string_view name() const { return owned.empty() ? lasting : std::string_view(owned); }
    };
    void Add(OperationTarget& owner, std::string_view lasting, std::string owned, double seconds);

    std::vector<Call> calls_;
    // Owners cancelled while this frame's calls run: their remaining calls of
    // the frame are skipped, so a destroyed owner is never called back.
    std::vector<const OperationTarget*> cancelledDuringRun_;
    bool running_ = false;
    uint64_t nextSequence_ = 0;
    int64_t gameTimeUs_ = 0;
    int64_t runningTimeUs_ = 0;
    double timeScale_ = 1.0;
    double scaledCarryUs_ = 0.0;
};

}  // namespace spellspin::platform
