#include "world/town_roads.h"

#include "platform/core/content.h"
#include "platform/core/game_object.h"
#include "platform/core/json_file.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"
#include "platform/core/transform.h"
#include "platform/render/mesh_renderer.h"
#include "world/road_meshes.h"

#include <memory>

namespace wt {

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
    const auto lay = [&](const char* name, MeshData data, const Color& colour, bool shadows) {
        GameObject* part = CreateGameObject(name);
        part->transform()->SetParent(transform(), false);
        auto* r = part->AddComponent<MeshRenderer>();
        r->SetCustomMesh(std::make_shared<const MeshData>(std::move(data)));
        r->color = colour;
        r->castShadows = shadows;
    };
    lay("Asphalt", std::move(meshes.asphalt), asphalt, false);
    lay("Markings", std::move(meshes.markings), markings, false);
    lay("Yellow", std::move(meshes.yellow), yellow, false);
    lay("Pavements", std::move(meshes.pavements), pavements, true);
    lay("Yards", std::move(meshes.yards), yards, false);
    lay("Islands", std::move(meshes.islands), islands, true);
    laid_ = true;
}

}  // namespace wt
