/*
 * Turns boxes, roofs, panels and bars into triangles, gathered into one mesh per colour and kind.
 * The TownMeshes shapes ask Of for the mesh to draw in, then pass corners and an outward normal to
 * FacingQuad or FacingTriangle, which settle the winding. Bar instead adds to a mesh its caller
 * supplies and knows nothing of the groups. Faces do not share vertices, so edges between them
 * stay sharp. TownRandom stands apart and yields repeatable numbers from a 64-bit state.
 */
#include "world/town_shapes.h"

#include <algorithm>
#include <cmath>

namespace wt {
namespace {

// Packs a colour into 24 bits, clamped and rounded, without its alpha. Colours that round alike
// share a group: 0.23, 0.24, 0.26 become 59, 61, 66, so 0x3B3D42. Bits 24 and 25 are left for the
// flags Of adds.
uint32_t Key(Color c) {
    const auto q = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return q(c.r) << 16 | q(c.g) << 8 | q(c.b);
}

// A quad whose corners go counter-clockwise seen from outside along `n`, whichever order they come in.
void FacingQuad(MeshData& m, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 n) {
    // The corners must go round the quad, in either sense. Swapping b and d reverses the winding
    // but keeps the a-c diagonal.
    if (glm::dot(glm::cross(b - a, c - a), n) < 0) std::swap(b, d);
    const uint32_t i = m.Add({a, n, {0, 0}});
    m.Add({b, n, {1, 0}});
    m.Add({c, n, {1, 1}});
    m.Add({d, n, {0, 1}});
    m.Triangle(i, i + 1, i + 2);
    m.Triangle(i, i + 2, i + 3);
}

void FacingTriangle(MeshData& m, Vector3 a, Vector3 b, Vector3 c, Vector3 n) {
    if (glm::dot(glm::cross(b - a, c - a), n) < 0) std::swap(b, c);
    const uint32_t i = m.Add({a, n, {0, 0}});
    m.Add({b, n, {1, 0}});
    m.Add({c, n, {0, 1}});
    m.Triangle(i, i + 1, i + 2);
}

}  // namespace

Vector3 FacingNormal(Facing f) {
    switch (f) {
        case Facing::East: return {1, 0, 0};
        case Facing::West: return {-1, 0, 0};
        case Facing::North: return {0, 0, 1};
        case Facing::South: return {0, 0, -1};
    }
    return {0, 0, 1};
}

void Bar(MeshData& m, const Vector3& p, const Vector3& q, float width, float sink, float height) {
    // Level and square to the run: a bar towards +z gets +x. An upright or zero-length bar has no
    // run on the ground to normalise, so x stands in.
    Vector3 across(q.z - p.z, 0, p.x - q.x);
    across = glm::length(across) > 1e-6f ? glm::normalize(across) : Vector3(1, 0, 0);
    const Vector3 r = across * (width / 2), up(0, height, 0), down(0, -sink, 0);
    const Vector3 along = glm::length(q - p) > 1e-6f ? glm::normalize(q - p) : Vector3(0, 0, 1);
    FacingQuad(m, p - r + down, q - r + down, q - r + up, p - r + up, -across);
    FacingQuad(m, p + r + down, q + r + down, q + r + up, p + r + up, across);
    FacingQuad(m, p - r + up, q - r + up, q + r + up, p + r + up, {0, 1, 0});
    FacingQuad(m, p - r + down, p + r + down, p + r + up, p - r + up, -along);
    FacingQuad(m, q - r + down, q + r + down, q + r + up, q - r + up, along);
}

// SplitMix64. Unsigned overflow wraps by definition, so the sequence is the same on every
// platform.
uint64_t TownRandom::Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The reference stays good while other groups are added, since a std::map does not move its nodes;
// GableRoof holds two at once.
MeshData& TownMeshes::Of(Color colour, bool shadows) {
    colour.a = 1;
    // Casting and flat shapes apart: far away the town draws only what casts (walls, roofs).
    auto [it, added] = groups_.try_emplace(Key(colour) | (shadows ? 1u << 24 : 0u) | (small_ ? 1u << 25 : 0u));
    // The first colour to claim a key is kept; later ones that round to it draw in that colour.
    if (added) {
        it->second.colour = colour;
        it->second.shadows = shadows;
        it->second.small = small_;
    }
    return it->second.mesh;
}

void TownMeshes::Block(const Box& b, Color colour, float bevel, bool shadows) {
    MeshData& m = Of(colour, shadows);
    const Vector3 size = b.size();
    // At most a quarter of either side: a 2 by 10 box asked for 1 gets 0.5, so its short side
    // keeps a metre of flat wall.
    bevel = std::min({bevel, size.x * 0.25f, size.z * 0.25f});
    // The outline seen from above, counter-clockwise from the south-west.
    std::vector<Vector2> ring;
    const float x0 = b.min.x, x1 = b.max.x, z0 = b.min.z, z1 = b.max.z;
    // Without a real bevel, eight corners would give zero-length edges, whose normals cannot be
    // normalised.
    if (bevel > 0.01f)
        ring = {{x0 + bevel, z0}, {x1 - bevel, z0}, {x1, z0 + bevel}, {x1, z1 - bevel},
                {x1 - bevel, z1}, {x0 + bevel, z1}, {x0, z1 - bevel}, {x0, z0 + bevel}};
    else
        ring = {{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}};
    const Vector3 mid = b.centre();
    for (size_t i = 0; i < ring.size(); ++i) {
        const Vector2 p = ring[i], q = ring[(i + 1) % ring.size()];
        const Vector2 e = q - p;
        const Vector3 n = glm::normalize(Vector3(e.y, 0, -e.x));
        FacingQuad(m, {p.x, b.min.y, p.y}, {q.x, b.min.y, q.y}, {q.x, b.max.y, q.y}, {p.x, b.max.y, p.y},
                   glm::dot(n, Vector3(p.x, 0, p.y) - Vector3(mid.x, 0, mid.z)) >= 0 ? n : -n);
    }
    const Vector3 up(0, 1, 0);
    const uint32_t centre = m.Add({{mid.x, b.max.y, mid.z}, up, {0.5f, 0.5f}});
    const uint32_t first = static_cast<uint32_t>(m.vertices.size());
    for (const Vector2& p : ring) m.Add({{p.x, b.max.y, p.y}, up, {0, 0}});
    // x cross z points down, so each triangle takes the next corner before the current one to face
    // up.
    for (uint32_t i = 0; i < ring.size(); ++i)
        m.Triangle(centre, first + (i + 1) % static_cast<uint32_t>(ring.size()), first + i);
}

void TownMeshes::GableRoof(const Box& b, float rise, bool ridgeAlongX, Color roof, Color gable) {
    MeshData& r = Of(roof);
    MeshData& g = Of(gable);
    const float y0 = b.max.y, y1 = b.max.y + rise;
    const Vector3 c = b.centre();
    if (ridgeAlongX) {
        const Vector3 a0(b.min.x, y1, c.z), a1(b.max.x, y1, c.z);
        // Square to the slope: half a width of 4 and a rise of 3 give (0, 0.8, 0.6) for the north
        // side.
        const Vector3 sN = glm::normalize(Vector3(0, b.max.z - c.z, rise)), sS = glm::normalize(Vector3(0, b.max.z - c.z, -rise));
        FacingQuad(r, {b.min.x, y0, b.max.z}, {b.max.x, y0, b.max.z}, a1, a0, sN);
        FacingQuad(r, {b.min.x, y0, b.min.z}, {b.max.x, y0, b.min.z}, a1, a0, sS);
        FacingTriangle(g, {b.min.x, y0, b.min.z}, {b.min.x, y0, b.max.z}, a0, {-1, 0, 0});
        FacingTriangle(g, {b.max.x, y0, b.min.z}, {b.max.x, y0, b.max.z}, a1, {1, 0, 0});
    } else {
        const Vector3 a0(c.x, y1, b.min.z), a1(c.x, y1, b.max.z);
        const Vector3 sE = glm::normalize(Vector3(rise, b.max.x - c.x, 0)), sW = glm::normalize(Vector3(-rise, b.max.x - c.x, 0));
        FacingQuad(r, {b.max.x, y0, b.min.z}, {b.max.x, y0, b.max.z}, a1, a0, sE);
        FacingQuad(r, {b.min.x, y0, b.min.z}, {b.min.x, y0, b.max.z}, a1, a0, sW);
        FacingTriangle(g, {b.min.x, y0, b.min.z}, {b.max.x, y0, b.min.z}, a0, {0, 0, -1});
        FacingTriangle(g, {b.min.x, y0, b.max.z}, {b.max.x, y0, b.max.z}, a1, {0, 0, 1});
    }
}

// u0 and u1 are offsets from the box's corner, but y0 and y1 are world heights. On an east face
// with min z 10, u from 1 to 2 covers z 11 to 12. With `proud` at 0 the panel would share the
// wall's plane.
void TownMeshes::Panel(const Box& b, Facing f, float u0, float u1, float y0, float y1, float proud, Color colour) {
    MeshData& m = Of(colour, false);
    const Vector3 n = FacingNormal(f);
    if (f == Facing::North || f == Facing::South) {
        const float z = (f == Facing::North ? b.max.z + proud : b.min.z - proud);
        FacingQuad(m, {b.min.x + u0, y0, z}, {b.min.x + u1, y0, z}, {b.min.x + u1, y1, z}, {b.min.x + u0, y1, z}, n);
    } else {
        const float x = (f == Facing::East ? b.max.x + proud : b.min.x - proud);
        FacingQuad(m, {x, y0, b.min.z + u0}, {x, y0, b.min.z + u1}, {x, y1, b.min.z + u1}, {x, y1, b.min.z + u0}, n);
    }
}

// The corners may come in either order, as FacingQuad turns the result upwards.
void TownMeshes::Ground(float x0, float z0, float x1, float z1, float y, Color colour) {
    FacingQuad(Of(colour, false), {x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}, {0, 1, 0});
}

}  // namespace wt
