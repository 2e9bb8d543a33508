/*
 * Runs two delays side by side from one entry: the named call shows the passenger at 0.2 s, while
 * the routine hides the marker and shows the goal object at 2.5 s.
 */
#include "missions/drop.h"

#include "platform/core/game_object.h"
#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"

namespace wt {

void Drop::OnTriggerEnter(wt::Collider& other) {
    if (other.gameObject()->tag != "Player") return;
    SetActiveIfSet(Particles, true);
    // Matches the name Describe registers for this method; change both together.
    Invoke("Passenger", 0.2f);
    StartRoutine(wait());
}

void Drop::Passenger() { SetActiveIfSet(Passanger, true); }

Routine Drop::wait() {
    co_await Wait(2.5f);
    SetActiveIfSet(Particles, false);
    SetActiveIfSet(WinCollider, true);
}

void Drop::Describe(TypeInfo<Drop>& t) {
    t.Field("Particles", &Drop::Particles)
        .Needed()
        .Field("Passanger", &Drop::Passanger)
        .Needed()
        .Field("WinCollider", &Drop::WinCollider)
        .Needed()
        .Method("Passenger", &Drop::Passenger)
        .Method("wait", &Drop::wait);
}

}  // namespace wt
