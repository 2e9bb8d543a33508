#include "world/register_types.h"

#include "platform/core/reflection.h"
#include "world/town_districts.h"
#include "world/town_roads.h"

namespace wt {

void RegisterWorldTypes() {
    RegisterType<TownRoads>("TownRoads");
    RegisterType<TownDistricts>("TownDistricts");
}

}  // namespace wt
