/*
 * Registers six types directly and the sound and input types through RegisterSoundAndInputTypes,
 * so one call covers both groups. Each string is the type's name in scene data.
 */
#include "level/register_types.h"

#include "level/exhaust_smoke.h"
#include "level/game_design.h"
#include "level/obstacles.h"
#include "level/register_sound_and_input.h"
#include "level/save_notice.h"
#include "level/skid_marks.h"
#include "level/vehicle_lights.h"
#include "platform/core/reflection.h"

namespace wt {

void RegisterLevelTypes() {
    RegisterType<GameDesign>("GameDesign");
    RegisterType<Obstacles>("Obstacles");
    RegisterType<SaveNotice>("SaveNotice");
    RegisterType<VehicleLights>("VehicleLights");
    RegisterType<ExhaustSmoke>("ExhaustSmoke");
    RegisterType<SkidMarks>("SkidMarks");
    RegisterSoundAndInputTypes();
}

}  // namespace wt
