// Scene fields of the four collider shapes.
#include "platform/core/reflection.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/sphere_collider.h"

namespace wt {

void BoxCollider::Describe(TypeInfo<BoxCollider>& t) {
    // The chain names Collider as the base although the direct parent is ShapeCollider, and the
    // other three shapes do the same.
    t.Base<Collider>().Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

void SphereCollider::Describe(TypeInfo<SphereCollider>& t) {
    t.Base<Collider>().Field("center", &SphereCollider::center).Field("radius", &SphereCollider::radius);
}

void CapsuleCollider::Describe(TypeInfo<CapsuleCollider>& t) {
    t.Base<Collider>()
        .Field("center", &CapsuleCollider::center)
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
}

void MeshCollider::Describe(TypeInfo<MeshCollider>& t) {
    t.Base<Collider>().Field("vertices", &MeshCollider::vertices).Field("triangles", &MeshCollider::triangles);
}

// Takes both lists by value and moves them in, so a caller can hand over large buffers without
// copying.
void MeshCollider::SetMesh(std::vector<Vector3> newVertices, std::vector<int> newTriangles) {
    vertices = std::move(newVertices);
    triangles = std::move(newTriangles);
    // Swapping one quad (4 vertices, 6 indices) for another leaves both lengths unchanged; the
    // revision going from 0 to 1 is what shows the change.
    ++revision_;
}

}  // namespace wt
