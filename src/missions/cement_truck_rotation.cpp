/*
 * Swaps the idle drum object for the turning one as soon as something tagged Player enters, then
 * leaves the goal to a routine that shows it two seconds later.
 */
#include "missions/cement_truck_rotation.h"

#include "platform/core/game_object.h"
#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"

namespace wt {

void CementTruckRotation::OnTriggerEnter(Collider& other) {
    if (!other.gameObject()->CompareTag("Player")) return;
    SetActiveIfSet(Concreteoff, false);
    SetActiveIfSet(ConcreteRotation, true);
    // Every entry pours again and shows the goal again; nothing guards a second one.
    StartRoutine(wait());
}

Routine CementTruckRotation::wait() {
    // Only the goal is delayed; the drum swap was already made in OnTriggerEnter before this
    // routine started.
    co_await Wait(2.f);
    SetActiveIfSet(Finaltag, true);
}

void CementTruckRotation::Describe(TypeInfo<CementTruckRotation>& t) {
    t.Field("ConcreteRotation", &CementTruckRotation::ConcreteRotation)
        .Needed()
        .Field("Concreteoff", &CementTruckRotation::Concreteoff)
        .Needed()
        .Field("Finaltag", &CementTruckRotation::Finaltag)
        .Needed()
        .Method("wait", &CementTruckRotation::wait);
}

}  // namespace wt
