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
#include "platform/render/mesh_cells.h"
#include "platform/render/mesh_renderer.h"
#include "world/cells.h"
#include "world/road_meshes.h"
#include "world/town_plan.h"

#include <fmt/format.h>

#include <memory>

namespace wt {
namespace {

// Windows, doors, shop fronts and paint are left out of cells farther than this.
constexpr float kDetailDistance = 180.f;

}  // namespace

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
    // Walls and roofs (they cast) and the flat details on them, each merged over the colours and cut
    // into cells of the ground: a view draws only the cells in front of it, far cells without details.
    MeshData casting, details;
    for (auto& [key, group] : plan.meshes.groups()) {
        Tint(group.mesh, group.colour);
        Append(group.shadows ? casting : details, group.mesh);
    }
    const auto lay = [&](const MeshData& whole, const char* what, bool shadows, float drawDistance) {
        for (auto& [cell, mesh] : SplitIntoCells(whole, kWorldCellSize)) {
            auto* r = child(fmt::format("{} {},{}", what, cell.first, cell.second))->AddComponent<MeshRenderer>();
            r->SetCustomMesh(std::make_shared<const MeshData>(std::move(mesh)));
            r->castShadows = shadows;
            r->drawDistance = drawDistance;
        }
    };
    lay(casting, "Buildings", true, 0.f);
    lay(details, "Details", false, kDetailDistance);
    GameObject* solids = child("Solids");
    // The town's own meshes draw the solids: a switched-off renderer keeps the colliders from being drawn as boxes.
    solids->AddComponent<MeshRenderer>()->SetEnabled(false);
    for (const TownSolid& s : plan.solids) {
        auto* box = solids->AddComponent<BoxCollider>();
        box->center = s.box.centre();
        box->size = s.box.size();
    }
    // The kerbs' faces and the pavements' tops, as the roads draw them.
    const MeshData pavements = BuildPavements(network);
    std::vector<Vector3> vertices;
    vertices.reserve(pavements.vertices.size());
    for (const Vertex& v : pavements.vertices) vertices.push_back(v.position);
    std::vector<int> triangles(pavements.indices.begin(), pavements.indices.end());
    if (!triangles.empty())
        child("Kerbs")->AddComponent<MeshCollider>()->SetMesh(std::move(vertices), std::move(triangles));
    built_ = true;
}

}  // namespace wt
