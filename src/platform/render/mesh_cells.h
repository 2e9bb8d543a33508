#pragma once
// A map-wide mesh cut into square cells of the ground, by where each
// triangle's middle lies: the renderer can then leave out, by view and by
// distance, the cells it does not need, where one mesh over the whole map
// would always be drawn whole.
#include "platform/render/mesh_data.h"

#include <map>
#include <utility>

namespace wt {

// A cell's place on the ground: floor(x / size), floor(z / size).
using CellKey = std::pair<int, int>;

std::map<CellKey, MeshData> SplitIntoCells(const MeshData& mesh, float cellSize);

// Every vertex of `mesh` tinted `colour` (see Vertex::rgba).
void Tint(MeshData& mesh, const Color& colour);

// `from`'s triangles added to `into`.
void Append(MeshData& into, const MeshData& from);

}  // namespace wt
