#pragma once
// Static triangle geometry (ground, ramps, buildings). A mesh under a rigid
// body is left out of the body's shape: it only works as static geometry or
// as a trigger.
#include "platform/physics/shape_collider.h"

#include <cstdint>
#include <vector>

namespace wt {

class MeshCollider : public ShapeCollider {
public:
    MeshCollider() : ShapeCollider(ShapeKind::Mesh) {}

    std::vector<Vector3> vertices;  // local to the object
    std::vector<int> triangles;     // three vertex indices per triangle

    // Replaces the mesh; the world rebuilds it at the next step. (Editing the
    // lists in place is seen only when their lengths change.)
    void SetMesh(std::vector<Vector3> newVertices, std::vector<int> newTriangles);
    uint64_t revision() const { return revision_; }

    static void Describe(TypeInfo<MeshCollider>& t);

private:
    uint64_t revision_ = 0;
};

}  // namespace wt
