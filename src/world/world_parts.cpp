/*
 * Hangs generated geometry under a builder's transform as child objects that draw or collide. For
 * drawing, LayDrawn merges colour groups into three meshes and LayCells cuts each into cells with
 * a renderer apiece. For collision, solids become either box colliders on one child or, through
 * SolidBoxesMesh and LaySolidMesh, a single mesh collider. LoadRoadsFor comes before any of this,
 * since builders need the network to plan from.
 */
#include "world/world_parts.h"

#include "platform/core/content.h"
#include "platform/core/game_object.h"
#include "platform/core/json_file.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/render/mesh_cells.h"
#include "platform/render/mesh_renderer.h"

#include <fmt/format.h>

#include <memory>

namespace wt {
namespace {

GameObject* Child(Transform& parent, const std::string& name) {
    GameObject* go = CreateGameObject(name);
    go->transform()->SetParent(&parent, false);
    return go;
}

}  // namespace

// Both a refused path and a RoadError end as a log entry and an empty result, which the caller
// must test before building. `type` serves the log text alone; other exceptions pass through.
std::optional<RoadNetwork> LoadRoadsFor(const Component& owner, const char* type, const std::string& roads) {
    const auto file = Content::Resolve(roads);
    if (!file) {
        Log::Error("{} on {}: roads {}: {}", type, owner.gameObject()->Path(), Quoted(roads), Content::Refusal(roads));
        return std::nullopt;
    }
    try {
        return RoadNetwork::Load(*file);
    } catch (const RoadError& e) {
        Log::Error("{} on {}: {}", type, owner.gameObject()->Path(), e.what());
        return std::nullopt;
    }
}

void LayCells(Transform& parent, const std::string& name, const MeshData& whole, float cellSize, bool shadows,
              float drawDistance) {
    for (auto& [cell, mesh] : SplitIntoCells(whole, cellSize)) {
        auto* r = Child(parent, fmt::format("{} {},{}", name, cell.first, cell.second))->AddComponent<MeshRenderer>();
        // The split result lives until the loop ends, so each cell's mesh can be moved out instead
        // of copied.
        r->SetCustomMesh(std::make_shared<const MeshData>(std::move(mesh)));
        r->castShadows = shadows;
        r->drawDistance = drawDistance;
    }
}

// Empties `drawn` as it goes, so a second call with the same groups would lay nothing from them.
void LayDrawn(Transform& parent, const std::string& prefix, TownMeshes& drawn, float cellSize, float flatDistance,
              float smallDistance) {
    MeshData casting, flat, small;
    for (auto& [key, group] : drawn.groups()) {
        // Must come before the merge, after which a group's vertices can no longer be told apart.
        Tint(group.mesh, group.colour);
        // Small wins over the shadow flag: a small group goes to `small` whether or not it casts,
        // and all small cells are laid as casting.
        Append(group.small ? small : group.shadows ? casting : flat, group.mesh);
        group.mesh = {};
    }
    LayCells(parent, prefix + "Casting", casting, cellSize, true, 0.f);
    LayCells(parent, prefix + "Flat", flat, cellSize, false, flatDistance);
    LayCells(parent, prefix + "Small", small, cellSize, true, smallDistance);
}

// The child is made even for an empty list, unlike in LaySolidMesh.
void LaySolidBoxes(Transform& parent, const std::vector<TownSolid>& solids) {
    GameObject* go = Child(parent, "Solids");
    // A switched-off renderer keeps the colliders from being drawn as boxes.
    go->AddComponent<MeshRenderer>()->SetEnabled(false);
    for (const TownSolid& s : solids) {
        auto* box = go->AddComponent<BoxCollider>();
        box->center = s.box.centre();
        box->size = s.box.size();
    }
}

// Corner numbers are bit sets: 1 picks high x, 2 high y, 4 high z, so corner 5 is high x, low y,
// high z. Each box adds 8 corners and 12 triangles, the second starting at vertex 8. The normals
// are all straight up, so the mesh suits collision, not drawing.
MeshData SolidBoxesMesh(const std::vector<TownSolid>& solids) {
    MeshData m;
    for (const TownSolid& s : solids) {
        const Vector3 lo = s.box.min, hi = s.box.max;
        const uint32_t first = static_cast<uint32_t>(m.vertices.size());
        for (int i = 0; i < 8; ++i)
            m.Add({{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z}, {0, 1, 0}, {0, 0}});
        // Each face as two triangles over its four corners (by the bit that stays fixed).
        static constexpr uint32_t kFaces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1},
                                                  {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
        for (const auto& f : kFaces) {
            m.Triangle(first + f[0], first + f[1], first + f[2]);
            m.Triangle(first + f[0], first + f[2], first + f[3]);
        }
    }
    return m;
}

// With no triangles it creates no child and returns null, so test the result before using it.
GameObject* LaySolidMesh(Transform& parent, const std::string& name, std::vector<Vector3> vertices,
                         std::vector<int> triangles) {
    if (triangles.empty()) return nullptr;
    GameObject* go = Child(parent, name);
    go->AddComponent<MeshCollider>()->SetMesh(std::move(vertices), std::move(triangles));
    return go;
}

// Keeps positions and indices only; normals and texture coordinates play no part in the collider.
GameObject* LaySolidMesh(Transform& parent, const std::string& name, const MeshData& solid) {
    std::vector<Vector3> vertices;
    vertices.reserve(solid.vertices.size());
    for (const Vertex& v : solid.vertices) vertices.push_back(v.position);
    return LaySolidMesh(parent, name, std::move(vertices), std::vector<int>(solid.indices.begin(), solid.indices.end()));
}

}  // namespace wt
