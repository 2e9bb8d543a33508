#pragma once
// Something that finishes later (a scene load, a web request). Routines wait
// for one with `co_await WaitFor(op)`. The fields are written by the worker
// and read by the main thread, hence atomics.
#include <atomic>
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
        }
        done_.store(true);
    }

private:
    std::atomic<bool> done_{false};
    std::atomic<float> progress_{0.f};
    mutable std::mutex errorMutex_;
    std::string error_;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace wt
