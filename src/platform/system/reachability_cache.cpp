/*
 * A worker thread calls the probe, publishes the result in an atomic and sleeps for the interval
 * until told to stop. Readers load that atomic without locking, and block on answered_ only while
 * it is still -1.
 */
#include "platform/system/reachability_cache.h"

#include "platform/core/log.h"

#include <exception>

namespace wt {

ReachabilityCache::ReachabilityCache(Probe probe, std::chrono::steady_clock::duration interval)
    : probe_(std::move(probe)), interval_(interval) {
    // Started last, once the members Run() uses are initialised.
    worker_ = std::thread([this] { Run(); });
}

ReachabilityCache::~ReachabilityCache() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, or the worker could check the flag, miss the notify and sleep out
        // the interval.
        stopping_ = true;
    }
    stop_.notify_all();
    worker_.join();
}

NetworkReachability ReachabilityCache::Get() const {
    int answer = answer_.load(std::memory_order_acquire);
    if (answer < 0) {
        std::unique_lock lock(mutex_);
        answered_.wait(lock, [&] { return answer_.load() >= 0; });
        answer = answer_.load();
    }
    return static_cast<NetworkReachability>(answer);
}

uint64_t ReachabilityCache::Asks() const {
    std::lock_guard lock(mutex_);
    return asks_;
}

void ReachabilityCache::Run() {
    std::unique_lock lock(mutex_);
    do {
        ++asks_;
        // Unlocked while probing, so a slow probe does not hold up Asks().
        lock.unlock();
        int answer = answer_.load();
        try {
            answer = static_cast<int>(probe_());
        } catch (const std::exception& e) {
            Log::Warning("InternetReachability: cannot ask the system: {}", e.what());
        }
        // A first ask that failed counts as no network; a later one keeps the last answer.
        if (answer < 0) answer = static_cast<int>(NetworkReachability::NotReachable);
        lock.lock();
        // Stored under the mutex so that a reader about to wait cannot miss the wake-up.
        answer_.store(answer, std::memory_order_release);
        answered_.notify_all();
    } while (!stop_.wait_for(lock, interval_, [&] { return stopping_; }));
}

}  // namespace wt
