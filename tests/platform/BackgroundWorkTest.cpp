// Work on threads of its own that may outlive the window that started it.
#include "platform/BackgroundWork.h"

#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace {

// The pointer is moved into the work, which leaves the weak pointer as the only trace outside. If
// it has expired once get returns, the closure was destroyed before the result was handed over.
TEST(BackgroundWork, GivesTheResultOnceWhatTheWorkHeldIsGone) {
    auto held = std::make_shared<int>(7);
    std::weak_ptr<int> watch = held;
    std::future<bool> result = StartInBackground([held = std::move(held)] { return *held == 7; });
    EXPECT_TRUE(result.get());
    EXPECT_TRUE(watch.expired()) << "the work is destroyed on its thread before its result is given";

    // An exception thrown on the other thread must travel through the future to the caller.
    std::future<bool> failed = StartInBackground([]() -> bool { throw std::runtime_error("no room"); });
    EXPECT_THROW(failed.get(), std::runtime_error);
    WaitForBackgroundWork();
}

// The promise is a gate: the work cannot end before set_value, so the checks ahead of it do not
// depend on timing.
TEST(BackgroundWork, WorkNoLongerWaitedForRunsToItsEndAndIsWaitedFor) {
    std::promise<void> letGo;
    std::shared_future<void> released = letGo.get_future().share();
    std::atomic<bool> ended = false;
    auto held = std::make_shared<int>(0);
    std::weak_ptr<int> watch = held;
    // Dropping this future must not wait for the work. A future from std::async would block in its
    // destructor, and the gate that releases the work is opened only further down.
    StartInBackground([released, &ended, held = std::move(held)] {
        released.wait();
        ended = true;
        return true;
    }); // its future is dropped at once
    EXPECT_FALSE(ended);
    EXPECT_FALSE(watch.expired());
    letGo.set_value();
    // Also needed because the work writes to a local variable through a reference, which must
    // still exist then.
    WaitForBackgroundWork();
    EXPECT_TRUE(ended);
    EXPECT_TRUE(watch.expired());
}

} // namespace
