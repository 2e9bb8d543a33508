#include "world/town_districts.h"

#include "platform/core/reflection.h"
#include "world/road_meshes.h"
#include "world/town_plan.h"
#include "world/world_parts.h"

namespace wt {

void TownDistricts::Describe(TypeInfo<TownDistricts>& t) { t.Field("roads", &TownDistricts::roads); }

void TownDistricts::Awake() {
    const auto network = LoadRoadsFor(*this, "TownDistricts", roads);
    if (!network) return;
    TownPlan plan = PlanTown(*network);
    LayDrawn(*transform(), "Town ", plan.meshes);
    LaySolidBoxes(*transform(), plan.solids);
    // The kerbs' faces and the pavements' tops, as the roads draw them.
    LaySolidMesh(*transform(), "Kerbs", BuildPavements(*network));
    built_ = true;
}

}  // namespace wt
