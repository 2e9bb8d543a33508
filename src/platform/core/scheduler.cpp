/*
 * Runs coroutines and delayed method calls on behalf of components. A routine runs at once in
 * Start up to its first wait, and later passes of RunRoutines resume it through Step when Ready
 * says its wait is over. Stopping a task or cancelling a call only sets a flag, because the code
 * asking may itself be running from one of these lists. Compact frees stopped tasks once running_
 * is back to 0, and RunDelayedCalls removes cancelled calls at its end.
 */
#include "platform/core/scheduler.h"

#include "platform/core/clock.h"
#include "platform/core/component.h"
#include "platform/core/log.h"

#include <algorithm>

namespace wt {
namespace {
// Tolerance for rounding in clock sums: with the clock at 0.999995, a wait until 1.0 counts as
// over.
constexpr double kEpsilon = 1e-5;

// Rethrowing is how the message is read from a stored exception. The error stops here and does not
// reach the code that runs the scheduler.
void ReportFailure(const Component* owner, std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        Log::Error("routine of {} ended with an error: {}", owner ? owner->TypeName() : "?", ex.what());
    } catch (...) {
        Log::Error("routine of {} ended with an unknown error", owner ? owner->TypeName() : "?");
    }
}
}  // namespace

Scheduler::~Scheduler() { Clear(); }

// Frees every chain without looking at running_, unlike Compact, so it is meant for when no
// routine is executing.
void Scheduler::Clear() {
    for (Task& t : tasks_)
        if (t.top) DestroyRoutineChain(t.top);
    tasks_.clear();
    delayed_.clear();
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    if (!routine.Valid()) return {};
    Task task{nextId_++, &owner, Ref<Component>(&owner), routine.Release()};
    const uint64_t id = task.id;
    tasks_.push_back(task);
    // The task may move while its first part runs (it can start others), so look it up by id.
    ++running_;
    bool ended = Step(tasks_.back(), true);
    --running_;
    auto it = std::find_if(tasks_.begin(), tasks_.end(), [&](const Task& t) { return t.id == id; });
    // The finished chain is freed here and its handle cleared, so Compact will not destroy it a
    // second time. The caller gets an empty handle, as there is nothing left to stop.
    if (ended && it != tasks_.end()) {
        DestroyRoutineChain(it->top);
        it->top = {};
        it->stopped = true;
    }
    if (running_ == 0) Compact();
    return ended ? RoutineHandle{} : RoutineHandle{id};
}

// Ids are not reused, so a handle whose task has gone matches nothing.
void Scheduler::Stop(RoutineHandle handle) {
    for (Task& t : tasks_)
        if (t.id == handle.id) t.stopped = true;
    if (running_ == 0) Compact();
}

void Scheduler::StopAll(const Component& owner) {
    for (Task& t : tasks_)
        if (t.owner == &owner) t.stopped = true;
    if (running_ == 0) Compact();
}

size_t Scheduler::RunningCount(const Component& owner) const {
    return static_cast<size_t>(
        std::count_if(tasks_.begin(), tasks_.end(), [&](const Task& t) { return t.owner == &owner && !t.stopped; }));
}

bool Scheduler::Ready(const RoutineWait& w) const {
    // A wait with sinceFrame 10 cannot end before frame 11, even if its time or condition is
    // already met.
    if (clock_.frameCount() <= w.sinceFrame) return false;
    switch (w.kind) {
        case RoutineWait::Kind::None:
        case RoutineWait::Kind::Frame:
            return true;
        case RoutineWait::Kind::GameTime:
            return clock_.timePrecise() + kEpsilon >= w.until;
        case RoutineWait::Kind::RealTime:
            return clock_.unscaledTimePrecise() + kEpsilon >= w.until;
        case RoutineWait::Kind::Operation:
            return !w.operation || w.operation->isDone();
        case RoutineWait::Kind::Condition:
            return !w.condition || w.condition();
        case RoutineWait::Kind::Child:
            // A parent is not woken from here: Step resumes it directly when its child ends.
            return false;
    }
    return true;
}

bool Scheduler::Step(Task& taskRef, bool firstRun) {
    const uint64_t id = taskRef.id;
    // Resumed code may start routines and so reallocate tasks_, which leaves the reference passed
    // in dangling. The task is found again by id after each resume.
    auto find = [&]() -> Task* {
        for (Task& t : tasks_)
            if (t.id == id) return &t;
        return nullptr;
    };
    Task* task = &taskRef;
    task->running = true;
    bool resumeNow = firstRun;
    for (;;) {
        // The innermost routine is the one waiting; its parents wait for it.
        std::vector<Routine::Handle> chain{task->top};
        while (chain.back().promise().child) chain.push_back(chain.back().promise().child);
        Routine::Handle inner = chain.back();
        if (!resumeNow && !Ready(inner.promise().wait)) break;
        resumeNow = false;
        // Cleared before resuming, since clearing it afterwards would wipe a wait set during the
        // resume.
        inner.promise().wait = {};
        inner.resume();
        task = find();
        if (!task) return true;
        // Stopped from inside its own code: false is returned, and Compact frees the chain later.
        if (task->stopped) break;
        if (!inner.done()) break;
        // An error in a child is logged and goes no further; the parent is still resumed below.
        if (inner.promise().exception) ReportFailure(task->owner, inner.promise().exception);
        // Only the outermost routine is left, so the whole task has ended. Its frame is not
        // destroyed here but by the caller or Compact.
        if (chain.size() == 1) {
            task->running = false;
            return true;
        }
        // A child ended: free it and let its parent go on in this same frame.
        Routine::Handle parent = chain[chain.size() - 2];
        // Unlinked before it is destroyed, so the next walk down the chain cannot reach a freed
        // frame. If A waits for B, the chain goes from A, B to just A, which then resumes.
        parent.promise().child = {};
        inner.destroy();
        resumeNow = true;
    }
    task->running = false;
    return false;
}

void Scheduler::RunRoutines() {
    // Tasks started during this pass are appended beyond this count. They already ran their first
    // part in Start, so they wait for the next pass.
    const size_t count = tasks_.size();
    ++running_;
    for (size_t i = 0; i < count && i < tasks_.size(); ++i) {
        if (tasks_[i].stopped || !tasks_[i].top) continue;
        if (!tasks_[i].ownerRef) {
            tasks_[i].stopped = true;
            continue;
        }
        if (Step(tasks_[i], false)) tasks_[i].stopped = true;
    }
    --running_;
    Compact();
}

// Does nothing while a Step is active, which keeps indices steady for RunRoutines. Removal
// preserves the start order of the rest.
void Scheduler::Compact() {
    if (running_ != 0) return;
    auto dead = [](const Task& t) { return t.stopped && !t.running; };
    for (Task& t : tasks_)
        if (dead(t) && t.top) {
            DestroyRoutineChain(t.top);
            t.top = {};
        }
    tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(), dead), tasks_.end());
}

// A negative delay counts as 0, and a repeatRate of 0 or less gives a single call.
void Scheduler::Invoke(Component& owner, const std::string& method, float delay, float repeatRate) {
    delayed_.push_back(
        {nextSeq_++, &owner, Ref<Component>(&owner), method, clock_.timePrecise() + std::max(0.f, delay), repeatRate});
}

// A null method cancels every delayed call of the owner.
void Scheduler::CancelInvoke(const Component& owner, const std::string* method) {
    for (Delayed& d : delayed_)
        if (d.owner == &owner && (!method || d.method == *method)) d.cancelled = true;
}

bool Scheduler::IsInvoking(const Component& owner, const std::string& method) const {
    return std::any_of(delayed_.begin(), delayed_.end(), [&](const Delayed& d) {
        return d.owner == &owner && d.method == method && !d.cancelled && d.ownerRef;
    });
}

void Scheduler::RunDelayedCalls() {
    const double now = clock_.timePrecise() + kEpsilon;
    std::vector<std::pair<double, uint64_t>> due;
    for (const Delayed& d : delayed_)
        if (!d.cancelled && d.due <= now) due.push_back({d.due, d.seq});
    // Sorts by due time, then by sequence number, so calls due at the same moment fire in the
    // order they were asked for.
    std::sort(due.begin(), due.end());
    for (const auto& entry : due) {
        const uint64_t seq = entry.second;
        // Looked up again each time: a call may add or cancel delayed calls.
        auto it = std::find_if(delayed_.begin(), delayed_.end(), [&](const Delayed& d) { return d.seq == seq; });
        if (it == delayed_.end() || it->cancelled) continue;
        Component* c = it->ownerRef.Get();
        // Copied because the call may add to delayed_ and invalidate the iterator.
        const std::string method = it->method;
        // The next time is counted from the old due time, so lateness does not add up. A call due
        // at 1.0 with rate 0.5, run at 2.2, fires once and moves to 1.5; it catches up by one call
        // per pass.
        if (it->repeatRate > 0)
            it->due += it->repeatRate;  // stays unless the call cancels it
        else
            it->cancelled = true;
        if (c) c->CallMethod(method);
    }
    delayed_.erase(
        std::remove_if(delayed_.begin(), delayed_.end(), [](const Delayed& d) { return d.cancelled || !d.ownerRef; }),
        delayed_.end());
}

}  // namespace wt
