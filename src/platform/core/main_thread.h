#pragma once
// The one hand-over point from other threads (SDK callbacks, loaders, web
// requests) to the main loop. Posted work runs once per frame, in post order.
#include <functional>
#include <mutex>
#include <vector>

namespace wt {

class MainThreadQueue {
public:
    void Post(std::function<void()> work);
    // Runs everything posted so far; work posted while draining waits for the next frame.
    size_t Drain();
    size_t Pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> work_;
};

// Posts to the running engine's queue. Work posted with no engine running is dropped.
void PostToMainThread(std::function<void()> work);

}  // namespace wt
