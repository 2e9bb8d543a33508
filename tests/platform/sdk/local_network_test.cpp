#include <gtest/gtest.h>

#include "platform/sdk/local_network.h"

#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace wt;

TEST(LocalNetworkTest, WorkRunsOnItsOwnThreadWhenItsTimeHasCome) {
    LocalNetwork network;
    std::mutex m;
    std::vector<std::string> ran;
    std::thread::id where;
    // Due at 0.5, so the first Advance of 0.25 must leave it waiting and the second reaches its
    // time exactly.
    network.After(0.5, [&] {
        std::lock_guard lock(m);
        ran.push_back("late");
    });
    network.After(0, [&] {
        std::lock_guard lock(m);
        ran.push_back("now");
        where = std::this_thread::get_id();
    });
    EXPECT_TRUE(ran.empty());  // never inside After
    network.Advance(0.25);
    EXPECT_EQ(ran, std::vector<std::string>{"now"});
    EXPECT_NE(where, std::this_thread::get_id());
    network.Advance(0.25);
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "late"}));
    EXPECT_EQ(network.Pending(), 0u);
}

TEST(LocalNetworkTest, WorkHandedOverByATaskWaitsForTheNextAdvance) {
    LocalNetwork network;
    std::vector<int> ran;  // only the worker writes, only between Advances do we read
    network.After(0, [&] {
        ran.push_back(1);
        network.After(0, [&] { ran.push_back(2); });
    });
    network.Advance(0.1);
    EXPECT_EQ(ran, std::vector<int>{1});
    network.Advance(0.1);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST(LocalNetworkTest, TheSameSeedDrawsTheSameAndATaskThatThrowsIsContained) {
    LocalNetwork a(42), b(42), c(43);
    std::vector<double> da, db, dc;
    for (int i = 0; i < 8; ++i) {
        da.push_back(a.Uniform(0, 1));
        db.push_back(b.Uniform(0, 1));
        dc.push_back(c.Uniform(0, 1));
    }
    EXPECT_EQ(da, db);
    EXPECT_NE(da, dc);
    EXPECT_FALSE(a.Chance(0));
    EXPECT_TRUE(a.Chance(1));
    bool after = false;
    // Queued ahead of the flag-setting task, so the flag proves that the worker outlived the
    // exception. One that escaped a thread would end the whole process.
    a.After(0, [] { throw std::runtime_error("broken callback"); });
    a.After(0, [&] { after = true; });
    a.Advance(0);
    EXPECT_TRUE(after);
}

// Ten seconds of frames with one task due midway: the worker is woken for
// that task and for nothing else, neither by frames nor by hand-overs.
TEST(LocalNetworkTest, FramesWithNothingDueLeaveTheWorkerAsleep) {
    LocalNetwork network;
    int ranAtFrame = -1;  // written by the worker inside Advance, read between them
    int frame = 0;
    network.After(5.0, [&] { ranAtFrame = frame; });
    for (; frame < 600; ++frame) {
        network.Advance(1.0 / 60.0);
        if (frame % 60 == 0) network.After(100.0, [] {});  // handed over, never due here
    }
    EXPECT_EQ(ranAtFrame, 299);  // 300 frames of 1/60 s make 5 s
    EXPECT_EQ(network.Wakeups(), 1u);
    EXPECT_EQ(network.Pending(), 10u);
}
