/*
 * Shows the animation and the passenger together on entry, then one routine hides both and shows
 * the goal object 3 s later.
 */
#include "missions/passenger_drop.h"

#include "platform/core/game_object.h"
#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"

namespace wt {

void PassengerDrop::OnTriggerEnter(wt::Collider& other) {
    // The tag is read from the collider's own object, so a collider on an untagged child of the
    // vehicle does not count.
    if (other.gameObject()->tag != "Player") return;
    SetActiveIfSet(PassengerDropAnim, true);
    SetActiveIfSet(Passanger, true);
    StartRoutine(wait());
}

Routine PassengerDrop::wait() {
    co_await Wait(3.f);
    SetActiveIfSet(PassengerDropAnim, false);
    SetActiveIfSet(Passanger, false);
    SetActiveIfSet(WinCollider, true);
}

void PassengerDrop::Describe(TypeInfo<PassengerDrop>& t) {
    t.Field("PassengerDropAnim", &PassengerDrop::PassengerDropAnim)
        .Needed()
        .Field("Passanger", &PassengerDrop::Passanger)
        .Needed()
        .Field("WinCollider", &PassengerDrop::WinCollider)
        .Needed()
        .Method("wait", &PassengerDrop::wait);
}

}  // namespace wt
