#include "platform/render/mesh_cells.h"

#include <gtest/gtest.h>

using namespace wt;

namespace {

// Two quads sharing an edge across a cell line, and a triangle far off: each triangle goes to the
// cell of its middle, the shared corners are copied into both cells, and nothing is lost.
TEST(MeshCells, EachTriangleGoesToTheCellOfItsMiddle) {
    MeshData m;
    m.Quad({-10, 0, 0}, {-10, 0, 10}, {-1, 0, 10}, {-1, 0, 0});  // cell (-1, 0)
    m.Quad({-1, 0, 0}, {-1, 0, 10}, {9, 0, 10}, {9, 0, 0});      // middles at x 2.3 and 5.7: cell (0, 0)
    const uint32_t a = m.Add({{50, 0, -30}}), b = m.Add({{52, 0, -30}}), c = m.Add({{51, 0, -28}});
    m.Triangle(a, b, c);  // cell (2, -2)
    Tint(m, {1, 0, 0, 1});
    const auto cells = SplitIntoCells(m, 20.f);
    ASSERT_EQ(cells.size(), 3u);
    size_t triangles = 0;
    for (const auto& [key, cell] : cells) {
        triangles += cell.triangleCount();
        for (uint32_t i : cell.indices) ASSERT_LT(i, cell.vertices.size());
        for (const Vertex& v : cell.vertices) EXPECT_EQ(v.rgba, PackRgba({1, 0, 0, 1}));
    }
    EXPECT_EQ(triangles, m.triangleCount());
    EXPECT_EQ(cells.at({-1, 0}).vertices.size(), 4u);
    EXPECT_EQ(cells.at({0, 0}).vertices.size(), 4u);
    EXPECT_EQ(cells.at({0, 0}).bounds().min.x, -1.f);
    EXPECT_EQ(cells.at({2, -2}).triangleCount(), 1u);
}

TEST(MeshCells, AppendKeepsBothMeshesTrianglesApart) {
    MeshData into, from;
    into.Quad({0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0});
    from.Quad({5, 0, 0}, {5, 0, 1}, {6, 0, 1}, {6, 0, 0});
    Append(into, from);
    ASSERT_EQ(into.triangleCount(), 4u);
    for (size_t k = 6; k < 12; ++k) EXPECT_GE(into.vertices[into.indices[k]].position.x, 5.f);
    EXPECT_TRUE(SplitIntoCells(MeshData{}, 10.f).empty());
}

}  // namespace
