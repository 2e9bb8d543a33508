#pragma once
// What the world's builders share when they hang what they built under their
// object: the road network read for a component (a fault logged, naming the
// component, its object, the file and the entry), meshes drawn a few per cell
// of the ground, and static box and triangle colliders.
#include "platform/core/component.h"
#include "platform/render/mesh_data.h"
#include "world/road_network.h"
#include "world/town_plan.h"
#include "world/town_shapes.h"

#include <optional>
#include <string>
#include <vector>

namespace wt {

class GameObject;
class Transform;

std::optional<RoadNetwork> LoadRoadsFor(const Component& owner, const char* type, const std::string& roads);
// The groups tinted by their colours and merged, what casts shadows apart from what does not and
// small parts apart from both, and cut into square cells of `cellSize` metres: a child
// "`prefix`Casting i,j" / "`prefix`Flat i,j" / "`prefix`Small i,j" per cell, so a view draws only the
// cells before it. Flat cells beyond `flatDistance` metres are left out (0 draws them as far as the
// eye sees), small ones beyond `smallDistance`.
// `whole` cut into square cells of `cellSize` metres, a child "`name` i,j" drawing each.
void LayCells(Transform& parent, const std::string& name, const MeshData& whole, float cellSize, bool shadows,
              float drawDistance);
void LayDrawn(Transform& parent, const std::string& prefix, TownMeshes& drawn, float cellSize,
              float flatDistance = 0, float smallDistance = 200);
// A child named "Solids" with a BoxCollider for each solid (the meshes draw them, not the boxes).
void LaySolidBoxes(Transform& parent, const std::vector<TownSolid>& solids);
// The solids' boxes as triangles of one mesh, for a single collider in place of a box each.
MeshData SolidBoxesMesh(const std::vector<TownSolid>& solids);
// A child with a MeshCollider of the triangles; none when there are none.
GameObject* LaySolidMesh(Transform& parent, const std::string& name, const MeshData& solid);
GameObject* LaySolidMesh(Transform& parent, const std::string& name, std::vector<Vector3> vertices,
                         std::vector<int> triangles);

}  // namespace wt
