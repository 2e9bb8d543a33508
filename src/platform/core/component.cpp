/*
 * Gives components their link to the engine: enabling goes to Lifecycle, routines and delayed
 * calls go to the current engine's scheduler, and calls by name go through the type's reflected
 * description. Names and argument kinds are checked here before anything is scheduled or called,
 * and a mismatch is logged instead of thrown.
 */
#include "platform/core/component.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/lifecycle.h"
#include "platform/core/log.h"
#include "platform/core/reflection.h"

namespace wt {

Transform* Component::transform() const { return owner_ ? owner_->transform() : nullptr; }

// A type without a description reads as "Component". That fallback is static because the function
// returns a reference.
const std::string& Component::TypeName() const {
    const TypeDesc* d = DescOf(*this);
    if (d) return d->name;
    static const std::string unknown = "Component";
    return unknown;
}

void Component::SetEnabled(bool value) { Lifecycle::SetEnabled(*this, value); }

// Also false while the component has no owner.
bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

// Refusal gives back an empty handle, so the caller gets no exception, only the log entry.
RoutineHandle Component::StartRoutine(Routine routine) {
    if (!owner_ || !owner_->activeInHierarchy()) {
        // Nothing would ever resume it.
        Log::Error("routine not started: {} on {} is inactive", TypeName(), owner_ ? owner_->name : "?");
        return {};
    }
    return Engine::Get().scheduler().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { Engine::Get().scheduler().Stop(handle); }
void Component::StopAllRoutines() { Engine::Get().scheduler().StopAll(*this); }

// A single call is a repeating one with a rate of -1.
void Component::Invoke(const std::string& method, float delay) { InvokeRepeating(method, delay, -1.f); }

void Component::InvokeRepeating(const std::string& method, float delay, float repeatRate) {
    const TypeDesc* d = DescOf(*this);
    const MethodInfo* m = d ? d->FindMethod(method) : nullptr;
    // Checked now so that a wrong name is reported at the call and not after the delay.
    if (!m || m->arg != ArgKind::None) {
        Log::Error("Invoke: {} has no method {} without arguments", TypeName(), method);
        return;
    }
    Engine::Get().scheduler().Invoke(*this, method, delay, repeatRate);
}

// Null in place of a name means the cancel is not limited to one method.
void Component::CancelInvoke() { Engine::Get().scheduler().CancelInvoke(*this, nullptr); }
void Component::CancelInvoke(const std::string& method) { Engine::Get().scheduler().CancelInvoke(*this, &method); }
bool Component::IsInvoking(const std::string& method) const {
    return Engine::Get().scheduler().IsInvoking(*this, method);
}

bool Component::CallMethod(const std::string& method, const MethodArg& arg) {
    const TypeDesc* d = DescOf(*this);
    const MethodInfo* m = d ? d->FindMethod(method) : nullptr;
    if (!m) {
        Log::Error("{} has no method {}", TypeName(), method);
        return false;
    }
    // The kinds must be equal; no conversion is tried. The check must come before the call, which
    // hands the argument on as it is.
    if (m->arg != ArgKindOf(arg)) {
        Log::Error("{}.{} takes {}, not {}", TypeName(), method, ArgKindName(m->arg), ArgKindName(ArgKindOf(arg)));
        return false;
    }
    m->call(*this, arg);
    return true;
}

}  // namespace wt
