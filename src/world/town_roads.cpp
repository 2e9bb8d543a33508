#include "world/town_roads.h"

#include "platform/core/content.h"
#include "platform/core/game_object.h"
#include "platform/core/json_file.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"
#include "platform/core/transform.h"
#include "platform/render/mesh_cells.h"
#include "platform/render/mesh_renderer.h"
#include "world/cells.h"
#include "world/road_meshes.h"

#include <fmt/format.h>

#include <memory>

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
    const auto file = Content::Resolve(roads);
    if (!file) {
        Log::Error("TownRoads on {}: roads {}: {}", gameObject()->Path(), Quoted(roads), Content::Refusal(roads));
        return;
    }
    RoadMeshes meshes;
    try {
        meshes = BuildRoadMeshes(RoadNetwork::Load(*file));
    } catch (const RoadError& e) {
        Log::Error("TownRoads on {}: {}", gameObject()->Path(), e.what());
        return;
    }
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
    const auto lay = [&](const char* what, const MeshData& whole, float drawDistance) {
        for (auto& [cell, mesh] : SplitIntoCells(whole, kWorldCellSize)) {
            GameObject* part = CreateGameObject(fmt::format("{} {},{}", what, cell.first, cell.second));
            part->transform()->SetParent(transform(), false);
            auto* r = part->AddComponent<MeshRenderer>();
            r->SetCustomMesh(std::make_shared<const MeshData>(std::move(mesh)));
            r->castShadows = false;
            r->drawDistance = drawDistance;
        }
    };
    lay("Surface", surface, 0.f);
    lay("Pavements", kerbs, 0.f);
    lay("Paint", paint, kPaintDistance);
    laid_ = true;
}

}  // namespace wt
