/*
 * Start launches a single routine that swaps the two lamp pairs twice and then ends. Until the
 * first swap the lamps show whatever the scene set, as nothing here sets them at the start.
 */
#include "missions/trafic_light.h"

#include "platform/core/game_object.h"
#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"

namespace wt {

void TraficLight::Start() { StartRoutine(waitRed()); }

Routine TraficLight::waitRed() {
    co_await Wait(5.f);
    SetActiveIfSet(Greenlight1, false);
    SetActiveIfSet(Greenlight2, false);
    SetActiveIfSet(Redlight1, true);
    SetActiveIfSet(Redlight2, true);
    // Counted from the first swap, so green returns 11 s after Start.
    co_await Wait(6.f);
    SetActiveIfSet(Greenlight1, true);
    SetActiveIfSet(Greenlight2, true);
    SetActiveIfSet(Redlight1, false);
    SetActiveIfSet(Redlight2, false);
}

void TraficLight::Describe(TypeInfo<TraficLight>& t) {
    t.Field("Greenlight1", &TraficLight::Greenlight1)
        .Needed()
        .Field("Greenlight2", &TraficLight::Greenlight2)
        .Needed()
        .Field("Redlight1", &TraficLight::Redlight1)
        .Needed()
        .Field("Redlight2", &TraficLight::Redlight2)
        .Needed()
        .Method("waitRed", &TraficLight::waitRed);
}

}  // namespace wt
