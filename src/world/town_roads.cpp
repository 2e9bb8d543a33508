#include "world/town_roads.h"

#include "platform/core/reflection.h"
#include "platform/core/transform.h"
#include "platform/render/mesh_cells.h"
#include "world/cells.h"
#include "world/road_meshes.h"
#include "world/world_parts.h"

namespace wt {
namespace {

// Lines and boxes are left out of cells farther than this: a few pixels wide there.
constexpr float kPaintDistance = 200.f;

}  // namespace

void TownRoads::Describe(TypeInfo<TownRoads>& t) {
    t.Field("roads", &TownRoads::roads)
        .Field("asphalt", &TownRoads::asphalt)
        .Field("markings", &TownRoads::markings)
        .Field("yellow", &TownRoads::yellow)
        .Field("pavements", &TownRoads::pavements)
        .Field("yards", &TownRoads::yards)
        .Field("islands", &TownRoads::islands);
}

void TownRoads::Awake() {
    const auto network = LoadRoadsFor(*this, "TownRoads", roads);
    if (!network) return;
    RoadMeshes meshes = BuildRoadMeshes(*network);
    // Tinted and merged into three layers, each cut into cells of the ground so a view draws only
    // the cells before it; none casts a shadow worth its cost (the kerbs stand 15 cm).
    const auto tinted = [](MeshData& m, const Color& c) -> MeshData& {
        Tint(m, c);
        return m;
    };
    MeshData surface = std::move(tinted(meshes.asphalt, asphalt));
    Append(surface, tinted(meshes.yards, yards));
    MeshData paint = std::move(tinted(meshes.markings, markings));
    Append(paint, tinted(meshes.yellow, yellow));
    MeshData kerbs = std::move(tinted(meshes.pavements, pavements));
    Append(kerbs, tinted(meshes.islands, islands));
    LayCells(*transform(), "Surface", surface, kWorldCellSize, false, 0.f);
    LayCells(*transform(), "Pavements", kerbs, kWorldCellSize, false, 0.f);
    LayCells(*transform(), "Paint", paint, kWorldCellSize, false, kPaintDistance);
    laid_ = true;
}

}  // namespace wt
