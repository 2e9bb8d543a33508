#pragma once
// How many detached workers are still running, so that tests and shutdown can
// wait until none is. Keep one in a never-destroyed static: a detached worker
// may still end while the program exits.
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace wt {

class RunningCount {
public:
    void Begin() {
        std::lock_guard lock(mutex_);
        ++running_;
    }
    void End() {
        {
            std::lock_guard lock(mutex_);
            --running_;
        }
        idle_.notify_all();
    }
    // True once none is running; false when `limit` passed first.
    bool WaitForNone(std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex_);
        return idle_.wait_for(lock, limit, [this] { return running_ == 0; });
    }

private:
    std::mutex mutex_;
    std::condition_variable idle_;
    int running_ = 0;
};

}  // namespace wt
