/*
 * Answers a "Player" contact in two steps: the first effect shows at once, and a routine switches
 * the other objects two seconds later.
 */
#include "missions/active_ambo.h"

#include "platform/core/game_object.h"
#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"

namespace wt {

void ActiveAmbo::OnTriggerEnter(wt::Collider& other) {
    if (other.gameObject()->tag != "Player") return;
    SetActiveIfSet(Particles, true);
    // Each entry starts a run of its own; the steps set fixed states instead of toggling, so a
    // later run repeats them.
    StartRoutine(wait());
}

Routine ActiveAmbo::wait() {
    // Gives control back to the game meanwhile; everything after it happens in one go.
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
        .Field("testoff", &ActiveAmbo::testoff)
        .Field("Particles", &ActiveAmbo::Particles)
        .Field("Particles2", &ActiveAmbo::Particles2)
        .Field("Particles3", &ActiveAmbo::Particles3)
        .Field("TextObjective", &ActiveAmbo::TextObjective)
        .Field("OffVehicles", &ActiveAmbo::OffVehicles)
        .Field("ActiveVehicles", &ActiveAmbo::ActiveVehicles)
        .Method("wait", &ActiveAmbo::wait);
}

}  // namespace wt
