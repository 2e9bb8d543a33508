#include "platform/core/async_operation.h"

#include <gtest/gtest.h>

#include <thread>

using namespace wt;
using namespace std::chrono_literals;

// Tests wait on an operation with this instead of polling it.
TEST(AsyncOperationWait, ReturnsOnceAnotherThreadFinishesAndNotBefore) {
    AsyncOperation op;
    EXPECT_FALSE(op.WaitUntilDone(1ms));
    std::thread worker([&] { op.Finish("no signal"); });
    EXPECT_TRUE(op.WaitUntilDone(20s));
    worker.join();
    EXPECT_TRUE(op.isDone());
    EXPECT_EQ(op.error(), "no signal");
    EXPECT_TRUE(op.WaitUntilDone(0ms));  // already done: no wait at all
}
