/*
 * Ties each pick-up and drop-off class to a string spelled like the class, lower-case `active`
 * included. Renaming a class does not change its string.
 */
#include "missions/active.h"
#include "missions/active_ambo.h"
#include "missions/drop.h"
#include "missions/passenger_drop.h"
#include "missions/passenger_pick.h"
#include "missions/pick.h"
#include "missions/register_mission_parts.h"
#include "platform/core/reflection.h"

namespace wt {

void RegisterPickupTypes() {
    RegisterType<Pick>("Pick");
    RegisterType<Drop>("Drop");
    RegisterType<PassengerPick>("PassengerPick");
    RegisterType<PassengerDrop>("PassengerDrop");
    RegisterType<active>("active");
    RegisterType<ActiveAmbo>("ActiveAmbo");
}

}  // namespace wt
