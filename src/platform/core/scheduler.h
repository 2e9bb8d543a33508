#pragma once
// Runs routines and delayed calls after Update. Routines resume in start
// order; delayed calls fire in due order.
#include "platform/core/object.h"
#include "platform/core/routine.h"

#include <string>
#include <vector>

namespace wt {

class Component;
class Clock;

class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}
    ~Scheduler();

    // Runs the routine up to its first wait; keeps it if it has not ended.
    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    size_t RunningCount(const Component& owner) const;

    void Invoke(Component& owner, const std::string& method, float delay, float repeatRate);
    void CancelInvoke(const Component& owner, const std::string* method);
    bool IsInvoking(const Component& owner, const std::string& method) const;

    void RunRoutines();
    void RunDelayedCalls();
    void Clear();

private:
    struct Task {
        uint64_t id;
        const Component* owner;
        Ref<Component> ownerRef;
        Routine::Handle top;
        bool stopped = false;
        bool running = false;
    };
    struct Delayed {
        uint64_t seq;
        const Component* owner;
        Ref<Component> ownerRef;
        std::string method;
        double due;
        float repeatRate;  // < 0: once
        bool cancelled = false;
    };

    bool Ready(const RoutineWait& w) const;
    // Resumes the innermost routine of a task while it is ready; true when the task ended.
    bool Step(Task& task, bool firstRun);
    void Compact();

    const Clock& clock_;
    std::vector<Task> tasks_;
    std::vector<Delayed> delayed_;
    uint64_t nextId_ = 1;
    uint64_t nextSeq_ = 1;
    int running_ = 0;  // nesting depth of Step calls; tasks are only freed at depth 0
};

}  // namespace wt
