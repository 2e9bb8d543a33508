/*
 * Builds the Bullet shape for a collider at its world scale. MakeShape works out boxes, spheres
 * and capsules from the ShapeParams alone, and hands meshes and heightfields to helpers that read
 * the component's own lists. Those two results carry their triangles or heights with them, because
 * Bullet keeps only a pointer to that data. Input that cannot form a mesh or grid gives a null
 * shape and a warning.
 */
#include "platform/physics/shapes.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"

#include <algorithm>
#include <cmath>

namespace wt {
namespace {

// Bullet misbehaves with shapes of no thickness.
constexpr float kMinExtent = 0.001f;

float MaxAbs(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }

}  // namespace

namespace {

ShapeData MakeMesh(const MeshCollider& m, const Vector3& scale) {
    ShapeData out;
    const std::string where = m.gameObject() ? m.gameObject()->Path() : "?";
    auto mesh = std::make_unique<btTriangleMesh>();
    const int n = static_cast<int>(m.vertices.size());
    size_t skipped = 0;
    // Stops before an incomplete last triple: 7 indices give two triangles and the seventh is
    // ignored.
    for (size_t i = 0; i + 2 < m.triangles.size(); i += 3) {
        const int a = m.triangles[i], b = m.triangles[i + 1], c = m.triangles[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) {
            ++skipped;
            continue;
        }
        // The scale goes into the vertices with its sign, so a negative axis mirrors the mesh.
        mesh->addTriangle(ToBt(m.vertices[a] * scale), ToBt(m.vertices[b] * scale), ToBt(m.vertices[c] * scale));
    }
    if (skipped) Log::Warning("MeshCollider on {}: {} triangles point past the vertex list", where, skipped);
    if (m.triangles.size() % 3) Log::Warning("MeshCollider on {}: triangle list is not a multiple of 3", where);
    if (mesh->getNumTriangles() == 0) {
        Log::Warning("MeshCollider on {} has no triangles; it does not collide", where);
        return out;
    }
    out.shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
    out.mesh = std::move(mesh);
    return out;
}

ShapeData MakeHeightfield(const HeightfieldCollider& h, const Vector3& scale) {
    ShapeData out;
    const std::string where = h.gameObject() ? h.gameObject()->Path() : "?";
    // The size checks come first, so no negative count reaches the size_t casts. Writing !(spacing
    // > 0) also rejects NaN.
    if (h.columns < 2 || h.rows < 2 || h.heights.size() != size_t(h.columns) * size_t(h.rows) || !(h.spacing > 0)) {
        Log::Warning("HeightfieldCollider on {}: {} heights for a grid of {} by {} at spacing {}; it does not collide",
                     where, h.heights.size(), h.columns, h.rows, h.spacing);
        return out;
    }
    // The shape reads this copy, not the component's list; moving the ShapeData keeps the buffer's
    // address.
    out.heights = h.heights;
    // Bullet centres the shape on this range: heights from 2 to 6 put its origin at height 4.
    const auto [lo, hi] = std::minmax_element(out.heights.begin(), out.heights.end());
    auto shape = std::make_unique<btHeightfieldTerrainShape>(h.columns, h.rows, out.heights.data(), 1.f, *lo, *hi, 1,
                                                             PHY_FLOAT, false);
    // The chequerboard of shared edges the component promises.
    shape->setUseDiamondSubdivision(true);
    // The grid has one unit between samples until scaled: spacing 2 at x scale 3 puts columns 6
    // apart.
    shape->setLocalScaling(ToBt(Vector3(h.spacing, 1, h.spacing) * glm::abs(scale)));
    out.shape = std::move(shape);
    return out;
}

}  // namespace

ShapeData MakeShape(const ShapeCollider& c, const ShapeParams& p) {
    ShapeData out;
    const Vector3 s = glm::abs(p.scale);
    switch (p.kind) {
        case ShapeKind::Box: {
            // Bullet takes half extents: size 2 at scale 3 gives 3.
            const Vector3 half = glm::max(glm::abs(p.size) * s * 0.5f, Vector3(kMinExtent));
            out.shape = std::make_unique<btBoxShape>(ToBt(half));
            break;
        }
        case ShapeKind::Sphere: {
            const float r = std::max(std::fabs(p.radius) * std::max({s.x, s.y, s.z}), kMinExtent);
            out.shape = std::make_unique<btSphereShape>(r);
            break;
        }
        case ShapeKind::Capsule: {
            // Out-of-range directions fall to the nearest axis, so 5 acts as Z.
            const int axis = std::clamp(p.direction, 0, 2);
            const float across = axis == 0 ? MaxAbs(s.y, s.z) : axis == 1 ? MaxAbs(s.x, s.z) : MaxAbs(s.x, s.y);
            // Height counts the caps: at scale 1, height 2 and radius 0.5 leave a straight part of
            // 1, while height 0.8 leaves 0, a ball of radius 0.5.
            const float r = std::max(std::fabs(p.radius) * across, kMinExtent);
            // Bullet's height is the straight part between the caps.
            const float straight = std::max(std::fabs(p.height) * s[axis] - 2 * r, 0.f);
            if (axis == 0)
                out.shape = std::make_unique<btCapsuleShapeX>(r, straight);
            else if (axis == 1)
                out.shape = std::make_unique<btCapsuleShape>(r, straight);
            else
                out.shape = std::make_unique<btCapsuleShapeZ>(r, straight);
            break;
        }
        case ShapeKind::Mesh:
            return MakeMesh(static_cast<const MeshCollider&>(c), p.scale);
        case ShapeKind::Heightfield:
            return MakeHeightfield(static_cast<const HeightfieldCollider&>(c), p.scale);
    }
    return out;
}

}  // namespace wt
