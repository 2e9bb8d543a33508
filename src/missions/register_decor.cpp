/*
 * Registers the tween types and then the decorative components that use tweens, each under a
 * string equal to its class name.
 */
#include "missions/punch_scale.h"
#include "missions/register_mission_parts.h"
#include "missions/rotate_full.h"
#include "missions/rotate_to_anim.h"
#include "missions/scale_in_out.h"
#include "platform/core/reflection.h"
#include "platform/tween/register_types.h"

namespace wt {

void RegisterDecorTypes() {
    // This group brings in the tween library's own types as well.
    RegisterTweenTypes();
    RegisterType<RotateFull>("RotateFull");
    RegisterType<RotateToAnim>("RotateToAnim");
    RegisterType<ScaleInOut>("ScaleInOut");
    RegisterType<PunchScale>("PunchScale");
}

}  // namespace wt
