#pragma once
// Something that finishes later (a scene load, a web request). Routines wait
// for one with `co_await WaitFor(op)`. The fields are written by the worker
// and read by the main thread, hence atomics.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

namespace wt {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    bool isDone() const { return done_.load(); }
    float progress() const { return progress_.load(); }
    // Empty when the operation succeeded (or is still running).
    std::string error() const {
        std::lock_guard lock(errorMutex_);
        return error_;
    }

    void SetProgress(float p) { progress_.store(p); }
    void Finish(std::string errorText = {}) {
        {
            std::lock_guard lock(errorMutex_);
            error_ = std::move(errorText);
            done_.store(true);
        }
        finished_.notify_all();
    }
    // Blocks until finished, at most `limit`; true when done. Game code waits
    // with co_await instead; this is for tests and shutdown.
    bool WaitUntilDone(std::chrono::milliseconds limit) const {
        std::unique_lock lock(errorMutex_);
        return finished_.wait_for(lock, limit, [this] { return done_.load(); });
    }

private:
    std::atomic<bool> done_{false};
    std::atomic<float> progress_{0.f};
    mutable std::mutex errorMutex_;  // also guards the hand-over to WaitUntilDone
    mutable std::condition_variable finished_;
    std::string error_;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace wt
