/*
 * Registers each component under a string equal to its class name; the minimap belongs to this
 * group too.
 */
#include "missions/arrow_direction_script.h"
#include "missions/minimap.h"
#include "missions/register_mission_parts.h"
#include "missions/trafic_light.h"
#include "platform/core/reflection.h"

namespace wt {

void RegisterTrafficTypes() {
    RegisterType<TraficLight>("TraficLight");
    RegisterType<ArrowDirectionScript>("ArrowDirectionScript");
    RegisterType<Minimap>("Minimap");
}

}  // namespace wt
