#pragma once
// The last answer about the network, for a caller that looks every frame.
// Asking the system lists every interface (a netlink dump of tens of
// microseconds), so a thread of its own asks once per interval and a read
// only loads the last answer: it never waits for the system, except for the
// very first answer.
#include "platform/system/reachability.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace wt {

class ReachabilityCache {
public:
    using Probe = std::function<NetworkReachability()>;

    // The first ask starts at once on the cache's thread.
    ReachabilityCache(Probe probe, std::chrono::steady_clock::duration interval);
    ~ReachabilityCache();
    ReachabilityCache(const ReachabilityCache&) = delete;
    ReachabilityCache& operator=(const ReachabilityCache&) = delete;

    // The answer of the last ask, at most one interval (and one ask) old.
    // Safe from any thread.
    NetworkReachability Get() const;
    // How many times the system has been asked.
    uint64_t Asks() const;

private:
    void Run();

    const Probe probe_;
    const std::chrono::steady_clock::duration interval_;
    std::atomic<int> answer_{-1};  // the enum's value; -1 until the first answer
    mutable std::mutex mutex_;
    mutable std::condition_variable answered_;  // readers waiting for the first answer
    std::condition_variable stop_;
    bool stopping_ = false;
    uint64_t asks_ = 0;
    std::thread worker_;
};

}  // namespace wt
