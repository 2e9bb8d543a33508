#pragma once
// Bullet shapes for the collider components, and what a shape depends on so
// the world can tell when to rebuild one. Internal to physics.
#include "platform/physics/box_collider.h"
#include "platform/physics/bullet.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/heightfield_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/shape_collider.h"
#include "platform/physics/sphere_collider.h"

#include <cstdint>
#include <algorithm>
#include <memory>
#include <vector>

namespace wt {

struct ShapeParams {
    ShapeKind kind = ShapeKind::Box;
    Vector3 size{0.f};
    float radius = 0;
    float height = 0;
    int direction = 1;
    Vector3 scale{1.f};  // world scale of the collider's object
    size_t vertexCount = 0;
    size_t triangleCount = 0;
    uint64_t revision = 0;
    bool operator==(const ShapeParams&) const = default;
};

// Both run for every collider every step, hence inline.
inline ShapeParams ParamsOf(const ShapeCollider& c, const Vector3& scale) {
    ShapeParams p;
    p.kind = c.shapeKind();
    p.scale = scale;
    switch (p.kind) {
        case ShapeKind::Box:
            p.size = static_cast<const BoxCollider&>(c).size;
            break;
        case ShapeKind::Sphere:
            p.radius = static_cast<const SphereCollider&>(c).radius;
            break;
        case ShapeKind::Capsule: {
            auto& cap = static_cast<const CapsuleCollider&>(c);
            p.radius = cap.radius;
            p.height = cap.height;
            p.direction = cap.direction;
            break;
        }
        case ShapeKind::Mesh: {
            auto& m = static_cast<const MeshCollider&>(c);
            p.vertexCount = m.vertices.size();
            p.triangleCount = m.triangles.size();
            p.revision = m.revision();
            break;
        }
        case ShapeKind::Heightfield: {
            auto& h = static_cast<const HeightfieldCollider&>(c);
            p.size = Vector3(h.spacing, 1, h.spacing);
            p.vertexCount = h.heights.size();
            p.triangleCount = static_cast<size_t>(std::max(h.columns, 0)) * static_cast<size_t>(std::max(h.rows, 0));
            p.revision = h.revision();
            break;
        }
    }
    return p;
}

// The shape's centre in the collider object's local space.
inline Vector3 CenterOf(const ShapeCollider& c) {
    switch (c.shapeKind()) {
        case ShapeKind::Box:
            return static_cast<const BoxCollider&>(c).center;
        case ShapeKind::Sphere:
            return static_cast<const SphereCollider&>(c).center;
        case ShapeKind::Capsule:
            return static_cast<const CapsuleCollider&>(c).center;
        case ShapeKind::Heightfield:
            return static_cast<const HeightfieldCollider&>(c).Middle();
        case ShapeKind::Mesh:
            break;
    }
    return Vector3(0.f);
}

struct ShapeData {
    std::unique_ptr<btTriangleMesh> mesh;     // the triangles a mesh shape points into
    std::vector<float> heights;               // the grid a heightfield shape points into
    std::unique_ptr<btCollisionShape> shape;  // null when nothing can be built; goes before its mesh
};

ShapeData MakeShape(const ShapeCollider& c, const ShapeParams& p);

}  // namespace wt
