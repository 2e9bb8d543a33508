#pragma once
// The pretend network behind the local SDKs: work handed to it runs later on
// its own worker thread, as a real network's callbacks would. Its clock moves
// only when the main loop advances it, and Advance waits until everything
// that came due has run, so a run with the same seed and the same frames
// delivers the same callbacks at the same frames.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <thread>
#include <utility>

namespace wt {

class LocalNetwork {
public:
    explicit LocalNetwork(uint64_t seed = 1);
    ~LocalNetwork();
    LocalNetwork(const LocalNetwork&) = delete;
    LocalNetwork& operator=(const LocalNetwork&) = delete;

    // Runs `task` on the worker once `delay` seconds of network time have
    // passed, never before the next Advance: the worker runs only while the
    // main loop waits in Advance, so the order of everything is repeatable.
    // Safe from any thread.
    void After(double delay, std::function<void()> task);
    // Moves the network clock on and returns when every task now due has run.
    void Advance(double seconds);
    double Now() const;
    size_t Pending() const;
    // Times the worker has been woken for work. Each costs a thread switch
    // or two, so only an Advance that brings work due wakes it.
    uint64_t Wakeups() const;

    // Seeded draws for the SDKs' decisions (fill, failures, revenue).
    bool Chance(double probability);
    double Uniform(double low, double high);
    void Reseed(uint64_t seed);

    bool OnWorkerThread() const { return std::this_thread::get_id() == worker_.get_id(); }

private:
    void Run();
    bool DueLocked() const;
    void WakeLocked();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    struct Task {
        uint64_t epoch;  // the Advance it was handed over in; runs in a later one
        std::function<void()> work;
    };
    std::multimap<std::pair<double, uint64_t>, Task> tasks_;
    uint64_t epoch_ = 0;
    uint64_t sequence_ = 0;
    double now_ = 0;
    uint64_t wakeups_ = 0;
    bool running_ = false;  // the worker is inside a task
    bool stop_ = false;
    std::mutex randomMutex_;
    std::mt19937_64 random_;
    std::thread worker_;
};

}  // namespace wt
