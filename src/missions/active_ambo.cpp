/*
 * Splits a Player-tagged trigger entry into two steps: Particles goes on at once, and the wait
 * routine changes the other objects two seconds later. The switches set fixed states and do not
 * toggle, so a repeated run ends in the same arrangement.
 */
#include "missions/active_ambo.h"

#include "platform/core/game_object.h"
#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"

namespace wt {

void ActiveAmbo::OnTriggerEnter(wt::Collider& other) {
    if (other.gameObject()->tag != "Player") return;
    SetActiveIfSet(Particles, true);
    StartRoutine(wait());
}

Routine ActiveAmbo::wait() {
    // The routine is suspended here while the game runs on. The seven switches below then happen
    // together, with no further pause between them.
    co_await Wait(2.f);
    SetActiveIfSet(text, true);
    SetActiveIfSet(TextObjective, true);
    SetActiveIfSet(testoff, false);
    SetActiveIfSet(Particles2, false);
    SetActiveIfSet(ActiveVehicles, true);
    SetActiveIfSet(OffVehicles, false);
    SetActiveIfSet(Particles3, false);
}

void ActiveAmbo::Describe(TypeInfo<ActiveAmbo>& t) {
    t.Field("text", &ActiveAmbo::text)
        .Needed()
        .Field("testoff", &ActiveAmbo::testoff)
        .Needed()
        .Field("Particles", &ActiveAmbo::Particles)
        .Needed()
        .Field("Particles2", &ActiveAmbo::Particles2)
        .Needed()
        .Field("Particles3", &ActiveAmbo::Particles3)
        .Needed()
        .Field("TextObjective", &ActiveAmbo::TextObjective)
        .Needed()
        .Field("OffVehicles", &ActiveAmbo::OffVehicles)
        .Needed()
        .Field("ActiveVehicles", &ActiveAmbo::ActiveVehicles)
        .Needed()
        .Method("wait", &ActiveAmbo::wait);
}

}  // namespace wt
