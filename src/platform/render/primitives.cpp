/*
 * Builds the unit shapes as triangle lists around the origin. Flat faces go through
 * MeshData::Quad, which works out their normals, while round shapes place their own vertices ring
 * by ring and join neighbours by index. Triangles are wound so that the right-hand rule points
 * outwards, which back-face culling depends on. MakeShape is the way in for code that holds an
 * enum value.
 */
#include "platform/render/primitives.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace wt {
namespace {

// Half the unit size: shapes run from -h to h.
constexpr float h = 0.5f;

// A round side from y = -0.5 to 0.5 whose radius runs from `bottom` to `top`, with caps where the radius is not 0.
MeshData MakeRound(int segments, float bottom, float top) {
    MeshData m;
    // A cylinder gives 0, a level normal. A cone gives 0.5 - 0 = 0.5, tilting the normal up by the
    // half metre the radius loses over 1 m of height.
    const float slope = bottom - top;  // outward lean of the side's normal
    // One column more than there are segments: the last lies on the first but ends the texture, so
    // the seam does not run backwards.
    for (int i = 0; i <= segments; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
        const float c = std::cos(a), s = std::sin(a);
        const Vector3 n = glm::normalize(Vector3(c, slope, s));
        // u ends at pi, the way round a shape 1 m across, so textures keep their scale.
        const float u = static_cast<float>(i) / static_cast<float>(segments) * glm::pi<float>();
        m.Add({{c * bottom, -h, s * bottom}, n, {u, 0}});
        m.Add({{c * top, h, s * top}, n, {u, 1}});
    }
    for (int i = 0; i < segments; ++i) {
        // Each column added two vertices, the lower at i * 2 and the upper right after it.
        const auto b = static_cast<uint32_t>(i * 2);
        m.Triangle(b, b + 1, b + 3);
        m.Triangle(b, b + 3, b + 2);
    }
    auto cap = [&](float y, float r, float ny) {
        // A cone's tip has radius 0 and needs no lid.
        if (r <= 0) return;
        // Caps get vertices of their own, since their normals differ from the side's at the same
        // rim points.
        const uint32_t centre = m.Add({{0, y, 0}, {0, ny, 0}, {0.5f, 0.5f}});
        for (int i = 0; i <= segments; ++i) {
            const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
            m.Add({{std::cos(a) * r, y, std::sin(a) * r},
                   {0, ny, 0},
                   {0.5f + std::cos(a) * 0.5f, 0.5f + std::sin(a) * 0.5f}});
        }
        for (int i = 0; i < segments; ++i) {
            const uint32_t a = centre + 1 + static_cast<uint32_t>(i);
            // Angles run the same way on both caps, so the upper one swaps two corners to face up.
            if (ny > 0)
                m.Triangle(centre, a + 1, a);
            else
                m.Triangle(centre, a, a + 1);
        }
    };
    cap(h, top, 1);
    cap(-h, bottom, -1);
    return m;
}

}  // namespace

// Six separate quads make 24 vertices: corners are not shared, so that each face keeps its own
// flat normal.
MeshData MakeBox() {
    MeshData m;
    m.Quad({-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h});      // +z
    m.Quad({h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h});  // -z
    m.Quad({h, -h, h}, {h, -h, -h}, {h, h, -h}, {h, h, h});      // +x
    m.Quad({-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h});  // -x
    m.Quad({-h, h, h}, {h, h, h}, {h, h, -h}, {-h, h, -h});      // +y
    m.Quad({-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h});  // -y
    return m;
}

MeshData MakeCylinder(int segments) { return MakeRound(segments, h, h); }

MeshData MakeCone(int segments) { return MakeRound(segments, h, 0); }

MeshData MakeSphere(int rings, int segments) {
    MeshData m;
    for (int r = 0; r <= rings; ++r) {
        const float v = static_cast<float>(r) / static_cast<float>(rings);
        const float phi = v * glm::pi<float>();
        for (int s = 0; s <= segments; ++s) {
            const float u = static_cast<float>(s) / static_cast<float>(segments);
            const float theta = u * glm::two_pi<float>();
            // phi runs from the lower pole (y = -1) to the upper. The vector has length 1, so it
            // serves as the normal and, halved, as the position.
            const Vector3 n(std::sin(phi) * std::cos(theta), -std::cos(phi), std::sin(phi) * std::sin(theta));
            m.Add({n * h, n, {u, v}});
        }
    }
    const auto row = static_cast<uint32_t>(segments + 1);
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // With 24 segments a row holds 25 vertices, so ring 2, segment 3 starts at 2 * 25 + 3
            // = 53, and a + row is the point above it.
            const uint32_t a = static_cast<uint32_t>(r) * row + static_cast<uint32_t>(s);
            m.Triangle(a, a + row, a + row + 1);
            m.Triangle(a, a + row + 1, a + 1);
        }
    return m;
}

MeshData MakePlane() {
    MeshData m;
    m.Quad({-h, 0, h}, {h, 0, h}, {h, 0, -h}, {-h, 0, -h});
    return m;
}

MeshData MakeQuad() {
    MeshData m;
    m.Quad({h, -h, 0}, {-h, -h, 0}, {-h, h, 0}, {h, h, 0});
    return m;
}

MeshData MakeRamp() {
    MeshData m;
    // Quad measures the slope as 1 by about 1.41, so its texture is not stretched.
    m.Quad({h, -h, -h}, {-h, -h, -h}, {-h, h, h}, {h, h, h});    // the slope
    m.Quad({-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h});      // the high end, facing +z
    m.Quad({-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h});  // underneath
    // The two triangular sides.
    const Vector3 px(1, 0, 0), nx(-1, 0, 0);
    uint32_t a = m.Add({{h, -h, -h}, px, {0, 0}});
    m.Add({{h, -h, h}, px, {1, 0}});
    m.Add({{h, h, h}, px, {1, 1}});
    // The two sides list their corners in the same order, so this one is wound the other way to
    // face +x.
    m.Triangle(a, a + 2, a + 1);
    a = m.Add({{-h, -h, -h}, nx, {0, 0}});
    m.Add({{-h, -h, h}, nx, {1, 0}});
    m.Add({{-h, h, h}, nx, {1, 1}});
    m.Triangle(a, a + 1, a + 2);
    return m;
}

MeshData MakeShape(MeshShape shape) {
    switch (shape) {
        case MeshShape::Box:
            return MakeBox();
        case MeshShape::Cylinder:
            return MakeCylinder();
        case MeshShape::Sphere:
            return MakeSphere();
        case MeshShape::Plane:
            return MakePlane();
        case MeshShape::Ramp:
            return MakeRamp();
        case MeshShape::Cone:
            return MakeCone();
        case MeshShape::Quad:
            return MakeQuad();
    }
    // Reached only by a number outside the enum, which draws as a box.
    return MakeBox();
}

}  // namespace wt
