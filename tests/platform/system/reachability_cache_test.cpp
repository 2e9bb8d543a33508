#include "platform/system/reachability_cache.h"

#include "platform/core/log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace wt {
namespace {

using namespace std::chrono_literals;

constexpr auto kNone = NetworkReachability::NotReachable;
constexpr auto kLan = NetworkReachability::ReachableViaLocalAreaNetwork;

// A pretend system whose answer the test sets, and which the test can keep
// from answering, to see that no read waits for it.
class FakeSystem {
public:
    NetworkReachability Ask() {
        std::unique_lock lock(mutex_);
        askedFrom_ = std::this_thread::get_id();
        ++entered_;
        changed_.notify_all();
        changed_.wait(lock, [&] { return !held_; });
        return answer_;
    }
    void Set(NetworkReachability answer) {
        std::lock_guard lock(mutex_);
        answer_ = answer;
    }
    void Hold() {
        std::lock_guard lock(mutex_);
        held_ = true;
    }
    void Release() {
        {
            std::lock_guard lock(mutex_);
            held_ = false;
        }
        changed_.notify_all();
    }
    // A guard against a hung test, not a measurement.
    bool WaitUntilEntered(int count) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, 20s, [&] { return entered_ >= count; });
    }
    int entered() {
        std::lock_guard lock(mutex_);
        return entered_;
    }
    std::thread::id askedFrom() {
        std::lock_guard lock(mutex_);
        return askedFrom_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    NetworkReachability answer_ = kLan;
    bool held_ = false;
    int entered_ = 0;
    std::thread::id askedFrom_;
};

TEST(ReachabilityCacheTest, ReadsWithinTheIntervalAskTheSystemOnce) {
    FakeSystem system;
    ReachabilityCache cache([&] { return system.Ask(); }, 24h);
    for (int frame = 0; frame < 10000; ++frame) ASSERT_EQ(cache.Get(), kLan);
    system.Set(kNone);
    EXPECT_EQ(cache.Get(), kLan);  // the answer of the one ask
    EXPECT_EQ(cache.Asks(), 1u);
    EXPECT_EQ(system.entered(), 1);
}

TEST(ReachabilityCacheTest, TheSystemIsAskedOnItsOwnThreadAndNoReadWaitsForIt) {
    FakeSystem system;
    ReachabilityCache cache([&] { return system.Ask(); }, 1ms);
    ASSERT_EQ(cache.Get(), kLan);  // the first answer is waited for, once
    EXPECT_NE(system.askedFrom(), std::this_thread::get_id());

    // The system goes off line and hangs in the next ask: reads go on with the last answer.
    system.Hold();
    system.Set(kNone);
    const int entered = system.entered();
    ASSERT_TRUE(system.WaitUntilEntered(entered + 1));
    for (int frame = 0; frame < 1000; ++frame) ASSERT_EQ(cache.Get(), kLan);

    // Once it answers, reads see the new state.
    system.Release();
    // Asks follow one another on one thread, so once the next one has begun the answer is stored.
    ASSERT_TRUE(system.WaitUntilEntered(entered + 2));
    EXPECT_EQ(cache.Get(), kNone);
    EXPECT_NE(system.askedFrom(), std::this_thread::get_id());
}

TEST(ReachabilityCacheTest, AFailedFirstAskIsNoNetworkAndALaterOneKeepsTheLastAnswer) {
    Log::SetStderrEnabled(false);
    LogCapture log;  // outlives the cache's thread
    std::mutex mutex;
    std::condition_variable asked;
    int asks = 0;
    bool firstRead = false;  // the second ask waits for it, so a busy machine cannot answer before the first read
    ReachabilityCache cache(
        [&]() -> NetworkReachability {
            int mine = 0;
            {
                std::unique_lock lock(mutex);
                mine = asks++;
                if (mine == 1) asked.wait_for(lock, 20s, [&] { return firstRead; });
            }
            asked.notify_all();
            if (mine != 1) throw std::runtime_error("netlink refused");
            return kLan;
        },
        1ms);
    EXPECT_EQ(cache.Get(), kNone);
    {
        std::lock_guard lock(mutex);
        firstRead = true;
    }
    asked.notify_all();
    // The fourth ask has begun, so the second (answered) and third (failed) are over.
    {
        std::unique_lock lock(mutex);
        ASSERT_TRUE(asked.wait_for(lock, 20s, [&] { return asks >= 4; }));  // a guard against a hung test
    }
    EXPECT_EQ(cache.Get(), kLan);
    EXPECT_TRUE(log.Mentions("InternetReachability: cannot ask the system: netlink refused"));
}

}  // namespace
}  // namespace wt
