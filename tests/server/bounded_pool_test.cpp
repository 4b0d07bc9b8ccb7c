#include "server/work/bounded_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>

namespace spellspin::server {
namespace {

TEST(BoundedPool, RefusesWorkBeyondItsQueue) {
    BoundedPool pool(1, 2);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::promise<void> started;
    ASSERT_TRUE(pool.Submit([&started, released] {
        started.set_value();
        released.wait();
    }));
    started.get_future().wait();  // the thread is busy, the queue is empty
    EXPECT_TRUE(pool.Submit([] {}));
    EXPECT_TRUE(pool.Submit([] {}));
    EXPECT_FALSE(pool.Submit([] {}));
    release.set_value();
    // The running job still refers to `started`; it must end before the
    // promises it touches go out of scope.
    pool.Stop();
}

TEST(BoundedPool, StoppingRunsWhatIsQueuedThenRefuses) {
    std::atomic<int> ran = 0;
    BoundedPool pool(2, 100);
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(pool.Submit([&] { ++ran; }));
    }
    pool.Stop();
    EXPECT_EQ(ran.load(), 50);
    EXPECT_FALSE(pool.Submit([&] { ++ran; }));
}

}  // namespace
}  // namespace spellspin::server
