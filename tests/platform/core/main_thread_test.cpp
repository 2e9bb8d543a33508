/*
 * Posts callables through PostToMainThread and checks that nothing runs until the next engine
 * frame, where they run in posting order on the thread driving the frames. A last test checks how
 * LogCapture matches messages: Contains wants the whole text, Mentions a part.
 */
#include <gtest/gtest.h>

#include "probe.h"

#include "platform/core/main_thread.h"

#include <thread>

using namespace wt;
using namespace wt::test;

class MainThread : public EngineTest {};

TEST_F(MainThread, WorkFromOtherThreadsRunsInTheNextFrameOnTheMainThread) {
    const auto mainId = std::this_thread::get_id();
    std::vector<int> order;
    std::thread::id ranOn;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i)
            PostToMainThread([&, i] {
                order.push_back(i);
                ranOn = std::this_thread::get_id();
            });
    });
    // Joining first puts the three posts before the checks and leaves the vector with a single
    // user when the frame fills it.
    worker.join();
    EXPECT_TRUE(order.empty());
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(ranOn, mainId);
}

TEST_F(MainThread, WorkPostedWhileDrainingWaitsAFrame) {
    int runs = 0;
    PostToMainThread([&] {
        ++runs;
        PostToMainThread([&] { ++runs; });
    });
    Frames(1);
    EXPECT_EQ(runs, 1);
    Frames(1);
    EXPECT_EQ(runs, 2);
}

TEST(LogCaptureTest, SeesEveryLevelAndExactText) {
    Log::SetStderrEnabled(false);
    LogCapture cap;
    Log::Debug("quiet {}", 1);
    Log::Error("loud");
    EXPECT_TRUE(cap.ContainsAt(LogLevel::Debug, "quiet 1"));
    EXPECT_TRUE(cap.ContainsAt(LogLevel::Error, "loud"));
    EXPECT_FALSE(cap.Contains("lou"));
    EXPECT_TRUE(cap.Mentions("lou"));
}
