/*
 * Suspends routines by writing a wait record into the coroutine's promise: the kind of wait, the
 * frame it began in and what ends it. The timed, frame, operation and condition awaiters only fill
 * in that record. Awaiting another routine also runs the child's first part here and links it to
 * the parent, which from then on owns it.
 */
#include "platform/core/routine.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace wt {
namespace {

RoutineWait MakeWait(RoutineWait::Kind kind) {
    RoutineWait w;
    w.kind = kind;
    w.sinceFrame = Engine::Get().clock().frameCount();
    return w;
}

}  // namespace

void DestroyRoutineChain(Routine::Handle top) {
    if (!top) return;
    // The child handle lives in the parent's promise, so it is read and cleared before the
    // parent's frame goes; the innermost frame is destroyed first.
    Routine::Handle child = top.promise().child;
    top.promise().child = {};
    DestroyRoutineChain(child);
    top.destroy();
}

void Routine::Destroy() {
    if (handle_) DestroyRoutineChain(std::exchange(handle_, {}));
}

bool Routine::await_suspend(Handle parent) {
    // Taking the handle out keeps this Routine's destructor from destroying a child that is still
    // running.
    Handle child = Release();
    child.resume();
    // A child that never had to wait is finished here, and the parent goes on without losing a
    // frame. Its exception is logged and does not reach the parent.
    if (child.done()) {
        if (child.promise().exception) {
            try {
                std::rethrow_exception(child.promise().exception);
            } catch (const std::exception& e) {
                Log::Error("routine ended with an error: {}", e.what());
            } catch (...) {
                Log::Error("routine ended with an unknown error");
            }
        }
        child.destroy();
        return false;  // go on at once
    }
    parent.promise().child = child;
    parent.promise().wait = MakeWait(RoutineWait::Kind::Child);
    return true;
}

void Wait::await_suspend(Routine::Handle h) const {
    RoutineWait w = MakeWait(RoutineWait::Kind::GameTime);
    // An absolute time on the game clock: Wait(2.f) at 10.0 records 12.0.
    w.until = Engine::Get().clock().timePrecise() + seconds;
    h.promise().wait = std::move(w);
}

void WaitRealtime::await_suspend(Routine::Handle h) const {
    RoutineWait w = MakeWait(RoutineWait::Kind::RealTime);
    w.until = Engine::Get().clock().unscaledTimePrecise() + seconds;
    h.promise().wait = std::move(w);
}

void NextFrame::await_suspend(Routine::Handle h) const { h.promise().wait = MakeWait(RoutineWait::Kind::Frame); }

void WaitFor::await_suspend(Routine::Handle h) const {
    RoutineWait w = MakeWait(RoutineWait::Kind::Operation);
    w.operation = operation;
    h.promise().wait = std::move(w);
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    RoutineWait w = MakeWait(RoutineWait::Kind::Condition);
    w.condition = condition;
    h.promise().wait = std::move(w);
}

}  // namespace wt
