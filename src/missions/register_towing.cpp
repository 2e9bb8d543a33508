/*
 * Registers the hitch and the crane hook, each under its own class name.
 */
#include "missions/attach_trailer_controller.h"
#include "missions/crane_controller.h"
#include "missions/register_mission_parts.h"
#include "platform/core/reflection.h"

namespace wt {

void RegisterTowingTypes() {
    RegisterType<AttachTrailerController>("AttachTrailerController");
    RegisterType<CraneController>("CraneController");
}

}  // namespace wt
