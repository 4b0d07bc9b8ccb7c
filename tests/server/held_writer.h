#pragma once

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <optional>
#include <string_view>

#include "server/store/write_queue.h"

namespace spellspin::server::testing {

// A statement that changes nothing, for a write whose report matters alone.
inline StatementCall NoChange() { return StatementCall{"SELECT 1", {}}; }

// Holds the writer of `key`'s lane inside the report of a write of its own,
// so that the writes queued meanwhile wait and then make one batch. The
// writer is held once the constructor returns, until Release().
class HeldWriter {
public:
    explicit HeldWriter(WriteQueue& queue, std::string_view key = {}) {
        std::shared_future<void> released = release_.get_future().share();
        std::promise<void> held;
        std::future<void> holding = held.get_future();
        taken_ = queue.Submit(
            NoChange(),
            [held = std::make_shared<std::promise<void>>(std::move(held)), released](std::optional<std::int64_t>) {
                held->set_value();
                released.wait();
            },
            key);
        if (taken_) {
            holding.wait();
        }
    }
    ~HeldWriter() { Release(); }
    HeldWriter(const HeldWriter&) = delete;
    HeldWriter& operator=(const HeldWriter&) = delete;

    bool taken() const { return taken_; }
    void Release() {
        if (!released_) {
            released_ = true;
            release_.set_value();
        }
    }

private:
    std::promise<void> release_;
    bool taken_ = false;
    bool released_ = false;
};

}  // namespace spellspin::server::testing
