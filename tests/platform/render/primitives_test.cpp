#include <gtest/gtest.h>

#include "platform/render/primitives.h"

#include <glm/geometric.hpp>

#include <map>
#include <tuple>

using namespace wt;

namespace {

struct ShapeCase {
    MeshShape shape;
    bool closed;  // a solid: every edge is shared by exactly two triangles
};

class Shapes : public ::testing::TestWithParam<ShapeCase> {};

// Every triangle winds counter-clockwise seen from the side its normals point to, and those normals point
// away from the shape's middle (for closed solids), so culling back faces never hides an outside face.
TEST_P(Shapes, FacesPointOutwardAndWindTheSameWay) {
    const MeshData m = MakeShape(GetParam().shape);
    ASSERT_GT(m.triangleCount(), 0u);
    ASSERT_EQ(m.indices.size() % 3, 0u);
    const Vector3 middle = m.bounds().centre();
    for (size_t t = 0; t < m.indices.size(); t += 3) {
        const Vertex& a = m.vertices.at(m.indices[t]);
        const Vertex& b = m.vertices.at(m.indices[t + 1]);
        const Vertex& c = m.vertices.at(m.indices[t + 2]);
        const Vector3 face = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::length(face) < 1e-7f) continue;  // the poles of the sphere
        const Vector3 n = a.normal + b.normal + c.normal;
        EXPECT_GT(glm::dot(face, n), 0.f) << "triangle " << t / 3 << " winds against its normals";
        if (GetParam().closed) {
            const Vector3 centre = (a.position + b.position + c.position) / 3.f;
            EXPECT_GE(glm::dot(face, centre - middle), -1e-5f) << "triangle " << t / 3 << " faces inwards";
        }
    }
}

TEST_P(Shapes, FitTheUnitCube) {
    const Bounds b = MakeShape(GetParam().shape).bounds();
    for (int k = 0; k < 3; ++k) {
        EXPECT_GE(b.min[k], -0.5f - 1e-5f);
        EXPECT_LE(b.max[k], 0.5f + 1e-5f);
    }
    // Each is as wide and deep as the cube (the flat ones have no height).
    EXPECT_NEAR(b.max.x - b.min.x, 1.f, 1e-4f);
}

TEST(Primitives, SolidsAreClosed) {
    for (MeshShape shape : {MeshShape::Box, MeshShape::Cylinder, MeshShape::Cone, MeshShape::Sphere, MeshShape::Ramp}) {
        SCOPED_TRACE(static_cast<int>(shape));
        const MeshData m = MakeShape(shape);
        // Edges by rounded end points, since faces have their own vertices along shared edges.
        auto key = [](const Vector3& p) {
            return std::make_tuple(std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4));
        };
        std::map<std::pair<decltype(key({})), decltype(key({}))>, int> edges;
        for (size_t t = 0; t < m.indices.size(); t += 3) {
            const Vector3 a = m.vertices[m.indices[t]].position, b = m.vertices[m.indices[t + 1]].position,
                          c = m.vertices[m.indices[t + 2]].position;
            if (glm::length(glm::cross(b - a, c - a)) < 1e-7f) continue;  // the collapsed ring at a tip or a pole
            for (int e = 0; e < 3; ++e) {
                auto p = key(m.vertices[m.indices[t + e]].position);
                auto q = key(m.vertices[m.indices[t + (e + 1) % 3]].position);
                if (p == q) continue;
                ++edges[p < q ? std::make_pair(p, q) : std::make_pair(q, p)];
            }
        }
        for (const auto& [edge, count] : edges) EXPECT_EQ(count, 2) << "an edge with " << count << " faces";
    }
}

INSTANTIATE_TEST_SUITE_P(All, Shapes,
                         ::testing::Values(ShapeCase{MeshShape::Box, true}, ShapeCase{MeshShape::Cylinder, true},
                                           ShapeCase{MeshShape::Cone, true}, ShapeCase{MeshShape::Sphere, true},
                                           ShapeCase{MeshShape::Ramp, true}, ShapeCase{MeshShape::Plane, false},
                                           ShapeCase{MeshShape::Quad, false}));

TEST(Primitives, PlaneFacesUpAndQuadFacesTheEye) {
    for (const Vertex& v : MakePlane().vertices) EXPECT_EQ(v.normal, Vector3(0, 1, 0));
    for (const Vertex& v : MakeQuad().vertices) EXPECT_EQ(v.normal, Vector3(0, 0, -1));
}

TEST(Primitives, RampRisesTowardsPlusZ) {
    const MeshData m = MakeRamp();
    for (const Vertex& v : m.vertices)
        if (v.position.y > 0.4f) {
            EXPECT_GT(v.position.z, 0.4f) << "the ramp's top edge is at +z";
        }
}

TEST(Primitives, QuadTexturesFollowTheFaceSize) {
    MeshData m;
    m.Quad({0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0});
    EXPECT_EQ(m.vertices[2].uv, Vector2(4, 2));
}

}  // namespace
