#include "world/world_edge.h"

#include "platform/core/game_object.h"
#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"
#include "platform/core/transform.h"
#include "platform/physics/heightfield_collider.h"
#include "platform/render/mesh_renderer.h"
#include "world/edge_plan.h"
#include "world/world_parts.h"

#include <memory>

namespace wt {
namespace {

constexpr float kLandCellSize = 240.f;

}  // namespace

void WorldEdge::Describe(TypeInfo<WorldEdge>& t) {
    t.Field("roads", &WorldEdge::roads).Field("water", &WorldEdge::water);
}

void WorldEdge::Awake() {
    const auto network = LoadRoadsFor(*this, "WorldEdge", roads);
    if (!network) return;
    EdgePlan plan = PlanEdge(*network);
    Transform& here = *transform();
    // The land in bigger cells than the town's: it is far away and has little to leave out.
    LayDrawn(here, "Land ", plan.terrain.drawn, kLandCellSize);
    GameObject* ground = CreateGameObject("Ground");
    ground->transform()->SetParent(&here, false);
    const TerrainExtent extent;
    ground->AddComponent<HeightfieldCollider>()->SetHeights(plan.terrain.columns, plan.terrain.rows, kTerrainCell,
                                                          {extent.x0, extent.z0}, std::move(plan.terrain.heights));
    LayDrawn(here, "Country ", plan.fields.meshes, kLandCellSize);
    // Hundreds of hedges and trunks far apart: one static mesh, not a box each, keeps the broadphase small.
    LaySolidMesh(here, "Solids", SolidBoxesMesh(plan.fields.solids));
    LaySolidMesh(here, "Fence", plan.fence);
    GameObject* lake = CreateGameObject("Lake");
    lake->transform()->SetParent(&here, false);
    auto* r = lake->AddComponent<MeshRenderer>();
    r->SetCustomMesh(std::make_shared<const MeshData>(std::move(plan.water)));
    r->color = water;
    r->castShadows = false;
    laid_ = true;
}

}  // namespace wt
