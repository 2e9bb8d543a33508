#include "platform/sdk/local_network.h"

#include "platform/core/log.h"

#include <exception>

namespace wt {

LocalNetwork::LocalNetwork(uint64_t seed) : random_(seed) {
    worker_ = std::thread([this] { Run(); });
}

LocalNetwork::~LocalNetwork() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void LocalNetwork::After(double delay, std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        tasks_.emplace(std::make_pair(now_ + std::max(0.0, delay), ++sequence_), Task{epoch_, std::move(task)});
    }
    // No wake-up: nothing handed over now can run before the next Advance,
    // which wakes the worker when this comes due.
}

// The earliest task is enough to look at: any task handed over later has a
// later or equal due time and a higher sequence number.
bool LocalNetwork::DueLocked() const {
    if (tasks_.empty()) return false;
    const auto& [key, task] = *tasks_.begin();
    return key.first <= now_ + 1e-9 && task.epoch < epoch_;
}

void LocalNetwork::Advance(double seconds) {
    std::unique_lock lock(mutex_);
    now_ += std::max(0.0, seconds);
    ++epoch_;
    // Most frames nothing is due: the worker sleeps on through them.
    if (DueLocked()) WakeLocked();
    // Work that a task hands over waits for the next Advance.
    idle_.wait(lock, [&] { return stop_ || (!running_ && !DueLocked()); });
}

double LocalNetwork::Now() const {
    std::lock_guard lock(mutex_);
    return now_;
}

void LocalNetwork::WakeLocked() {
    ++wakeups_;
    wake_.notify_one();
}

uint64_t LocalNetwork::Wakeups() const {
    std::lock_guard lock(mutex_);
    return wakeups_;
}

size_t LocalNetwork::Pending() const {
    std::lock_guard lock(mutex_);
    return tasks_.size();
}

void LocalNetwork::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || DueLocked(); });
        if (stop_) break;
        auto task = std::move(tasks_.begin()->second.work);
        tasks_.erase(tasks_.begin());
        running_ = true;
        lock.unlock();
        try {
            task();
        } catch (const std::exception& e) {
            // A callback that throws must not take the network down with it.
            Log::Error("SDK callback failed: {}", e.what());
        }
        lock.lock();
        running_ = false;
        idle_.notify_all();
    }
    running_ = false;
    idle_.notify_all();
}

bool LocalNetwork::Chance(double probability) {
    std::lock_guard lock(randomMutex_);
    if (probability <= 0) return false;
    if (probability >= 1) return true;
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < probability;
}

double LocalNetwork::Uniform(double low, double high) {
    std::lock_guard lock(randomMutex_);
    return std::uniform_real_distribution<double>(low, high)(random_);
}

void LocalNetwork::Reseed(uint64_t seed) {
    std::lock_guard lock(randomMutex_);
    random_.seed(seed);
}

}  // namespace wt
