/*
 * Answers a trigger entry by an object tagged Player with three activity switches in one call; it
 * keeps no progress of its own, so a later entry sets the same states again.
 */
#include "missions/active.h"

#include "platform/core/game_object.h"
#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"

namespace wt {

void active::OnTriggerEnter(wt::Collider& other) {
    if (other.gameObject()->tag != "Player") return;
    SetActiveIfSet(ActiveCar, true);
    SetActiveIfSet(Deactivecar, false);
    SetActiveIfSet(FinalPoint, true);
}

void active::Describe(TypeInfo<active>& t) {
    t.Field("ActiveCar", &active::ActiveCar)
        .Needed()
        .Field("Deactivecar", &active::Deactivecar)
        .Needed()
        .Field("FinalPoint", &active::FinalPoint)
        .Needed();
}

}  // namespace wt
