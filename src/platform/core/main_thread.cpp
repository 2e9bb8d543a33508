/*
 * Collects work from other threads under a lock and runs it on the thread that calls Drain.
 */
#include "platform/core/main_thread.h"

namespace wt {

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    work_.push_back(std::move(work));
}

size_t MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Swapping lets the work run unlocked, so it may call Post itself.
        batch.swap(work_);
    }
    for (auto& w : batch) w();
    return batch.size();
}

size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return work_.size();
}

}  // namespace wt
