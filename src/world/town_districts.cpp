#include "world/town_districts.h"

#include "platform/core/reflection.h"
#include "platform/render/mesh_cells.h"
#include "world/cells.h"
#include "world/road_meshes.h"
#include "world/town_plan.h"
#include "world/world_parts.h"

namespace wt {
namespace {

// Windows, doors, shop fronts and paint are left out of cells farther than this.
constexpr float kDetailDistance = 180.f;
// Lamps, benches, bins and poles, nearer still.
constexpr float kFurnitureDistance = 150.f;

}  // namespace

void TownDistricts::Describe(TypeInfo<TownDistricts>& t) { t.Field("roads", &TownDistricts::roads); }

void TownDistricts::Awake() {
    const auto network = LoadRoadsFor(*this, "TownDistricts", roads);
    if (!network) return;
    TownPlan plan = PlanTown(*network);
    // Far blocks leave out their windows, doors, shop fronts and paint.
    LayDrawn(*transform(), "Town ", plan.meshes, kWorldCellSize, kDetailDistance, kFurnitureDistance);
    LaySolidBoxes(*transform(), plan.solids);
    // The kerbs' faces and the pavements' tops, as the roads draw them, and the roundabouts' kerbed islands.
    MeshData kerbed = BuildPavements(*network);
    Append(kerbed, BuildIslands(*network));
    LaySolidMesh(*transform(), "Kerbs", kerbed);
    built_ = true;
}

}  // namespace wt
