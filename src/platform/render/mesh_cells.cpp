/*
 * Splits a mesh into square cells on the ground plane and offers two small helpers for colouring
 * and joining meshes. SplitIntoCells assigns each triangle to a cell, sorts by cell, then builds
 * the cells one after another with vertices numbered afresh. The source mesh is left unchanged.
 */
#include "platform/render/mesh_cells.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace wt {

std::map<CellKey, MeshData> SplitIntoCells(const MeshData& mesh, float cellSize) {
    std::map<CellKey, MeshData> cells;
    const size_t triangles = mesh.triangleCount();
    // Written as a negation so that a NaN cell size is turned away along with zero and negative
    // ones.
    if (triangles == 0 || !(cellSize > 0)) return cells;
    std::vector<std::pair<CellKey, uint32_t>> order;
    order.reserve(triangles);
    for (uint32_t t = 0; t < triangles; ++t) {
        const uint32_t* i = &mesh.indices[t * 3];
        // The middle decides the cell and triangles are not cut, so a cell's mesh may reach past
        // its borders.
        const Vector3 middle =
            (mesh.vertices[i[0]].position + mesh.vertices[i[1]].position + mesh.vertices[i[2]].position) / 3.f;
        // floor keeps cells equal in size across zero: with cells of 50, a middle at x = -10, z =
        // 120 falls in (-1, 2). Truncating would put x from -50 to 50 into one double-width cell.
        order.push_back({{static_cast<int>(std::floor(middle.x / cellSize)),
                          static_cast<int>(std::floor(middle.z / cellSize))},
                         t});
    }
    // Brings each cell's triangles together, as the loop below needs; being stable, it keeps their
    // order from the mesh.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // One cell at a time, so one table of where each vertex went serves them all.
    constexpr uint32_t kUnplaced = std::numeric_limits<uint32_t>::max();
    std::vector<uint32_t> placed(mesh.vertices.size(), kUnplaced);
    std::vector<uint32_t> touched;
    for (size_t k = 0; k < order.size();) {
        const CellKey key = order[k].first;
        MeshData& cell = cells[key];
        for (; k < order.size() && order[k].first == key; ++k) {
            for (int corner = 0; corner < 3; ++corner) {
                const uint32_t v = mesh.indices[order[k].second * 3 + corner];
                // A vertex is added the first time the cell meets it and reused after that. One
                // shared by triangles of two cells is copied into both.
                if (placed[v] == kUnplaced) {
                    placed[v] = cell.Add(mesh.vertices[v]);
                    touched.push_back(v);
                }
                cell.indices.push_back(placed[v]);
            }
        }
        // Resets only the entries this cell used, which is cheaper than clearing the whole table
        // for each cell. Skipping it would give the next cell indices that belong to this one.
        for (uint32_t v : touched) placed[v] = kUnplaced;
        touched.clear();
    }
    return cells;
}

void Tint(MeshData& mesh, const Color& colour) {
    const uint32_t rgba = PackRgba(colour);
    // Replaces whatever colours the vertices had; it does not blend with them.
    for (Vertex& v : mesh.vertices) v.rgba = rgba;
}

void Append(MeshData& into, const MeshData& from) {
    // Taken before the vertices are added: with 4 vertices already there, index 2 of the added
    // mesh becomes 6. The two meshes must be different objects, since one is read while the other
    // grows.
    const auto base = static_cast<uint32_t>(into.vertices.size());
    into.vertices.insert(into.vertices.end(), from.vertices.begin(), from.vertices.end());
    into.indices.reserve(into.indices.size() + from.indices.size());
    for (uint32_t i : from.indices) into.indices.push_back(base + i);
}

}  // namespace wt
