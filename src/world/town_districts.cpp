#include "world/town_districts.h"

#include "platform/core/content.h"
#include "platform/core/game_object.h"
#include "platform/core/json_file.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/render/mesh_renderer.h"
#include "world/road_meshes.h"
#include "world/town_plan.h"

#include <memory>

namespace wt {

void TownDistricts::Describe(TypeInfo<TownDistricts>& t) { t.Field("roads", &TownDistricts::roads); }

void TownDistricts::Awake() {
    const auto file = Content::Resolve(roads);
    if (!file) {
        Log::Error("TownDistricts on {}: roads {}: {}", gameObject()->Path(), Quoted(roads), Content::Refusal(roads));
        return;
    }
    RoadNetwork network;
    try {
        network = RoadNetwork::Load(*file);
    } catch (const RoadError& e) {
        Log::Error("TownDistricts on {}: {}", gameObject()->Path(), e.what());
        return;
    }
    TownPlan plan = PlanTown(network);
    const auto child = [&](const std::string& name) {
        GameObject* go = CreateGameObject(name);
        go->transform()->SetParent(transform(), false);
        return go;
    };
    for (auto& [key, group] : plan.meshes.groups()) {
        if (group.mesh.indices.empty()) continue;
        auto* r = child("Town " + FormatColor(group.colour))->AddComponent<MeshRenderer>();
        r->SetCustomMesh(std::make_shared<const MeshData>(std::move(group.mesh)));
        r->color = group.colour;
        r->castShadows = group.shadows;
    }
    GameObject* solids = child("Solids");
    // The town's own meshes draw the solids: a switched-off renderer keeps the colliders from being drawn as boxes.
    solids->AddComponent<MeshRenderer>()->SetEnabled(false);
    for (const TownSolid& s : plan.solids) {
        auto* box = solids->AddComponent<BoxCollider>();
        box->center = s.box.centre();
        box->size = s.box.size();
    }
    // The kerbs' faces and the pavements' tops, as the roads draw them, and the roundabouts' kerbed islands.
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    for (const MeshData& kerbed : {BuildPavements(network), BuildIslands(network)}) {
        const int first = static_cast<int>(vertices.size());
        for (const Vertex& v : kerbed.vertices) vertices.push_back(v.position);
        for (const uint32_t i : kerbed.indices) triangles.push_back(first + static_cast<int>(i));
    }
    if (!triangles.empty())
        child("Kerbs")->AddComponent<MeshCollider>()->SetMesh(std::move(vertices), std::move(triangles));
    built_ = true;
}

}  // namespace wt
