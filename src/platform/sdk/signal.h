#pragma once
// A list of handlers an SDK calls when something happens. Handlers may be
// added and removed on the main thread while a worker thread emits.
#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace wt {

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    // Returns the token that removes this handler again.
    uint64_t Add(Handler handler) {
        std::lock_guard lock(mutex_);
        handlers_.push_back({++last_, std::move(handler)});
        return last_;
    }
    void Remove(uint64_t token) {
        std::lock_guard lock(mutex_);
        std::erase_if(handlers_, [&](const Entry& e) { return e.token == token; });
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        handlers_.clear();
    }
    size_t Count() const {
        std::lock_guard lock(mutex_);
        return handlers_.size();
    }
    // Handlers run outside the lock, so one may add or remove others.
    void Emit(Args... args) const {
        std::vector<Entry> copy;
        {
            std::lock_guard lock(mutex_);
            copy = handlers_;
        }
        for (const Entry& e : copy)
            if (e.handler) e.handler(args...);
    }

private:
    struct Entry {
        uint64_t token;
        Handler handler;
    };
    mutable std::mutex mutex_;
    std::vector<Entry> handlers_;
    uint64_t last_ = 0;
};

}  // namespace wt
