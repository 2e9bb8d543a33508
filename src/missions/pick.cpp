/*
 * Makes its lasting changes at once on entry and leaves one thing to the routine: hiding the text
 * again after 2 s.
 */
#include "missions/pick.h"

#include "platform/core/game_object.h"
#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"

namespace wt {

void Pick::OnTriggerEnter(wt::Collider& other) {
    if (other.gameObject()->tag != "Player") return;
    SetActiveIfSet(text, true);
    SetActiveIfSet(Particles, false);
    SetActiveIfSet(Passanger, false);
    SetActiveIfSet(FinishPoint, true);
    SetActiveIfSet(CutScene, true);
    // Started last, though the order hardly matters: the routine touches the text alone, so the
    // marker, passenger, finish point and cut scene keep the state set above.
    StartRoutine(wait());
}

Routine Pick::wait() {
    co_await Wait(2.f);
    SetActiveIfSet(text, false);
}

void Pick::Describe(TypeInfo<Pick>& t) {
    t.Field("text", &Pick::text)
        .Needed()
        .Field("Particles", &Pick::Particles)
        .Needed()
        .Field("Passanger", &Pick::Passanger)
        .Needed()
        .Field("FinishPoint", &Pick::FinishPoint)
        .Needed()
        .Field("CutScene", &Pick::CutScene)
        .Needed()
        .Method("wait", &Pick::wait);
}

}  // namespace wt
