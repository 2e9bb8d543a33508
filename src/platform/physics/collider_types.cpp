// Scene fields of the collider shapes.
#include <algorithm>

#include "platform/core/reflection.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/heightfield_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/sphere_collider.h"

namespace wt {

// The quoted strings are the names scene data uses for these members, so renaming a member need
// not change them.
void BoxCollider::Describe(TypeInfo<BoxCollider>& t) {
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

// The revision counter is not a scene field; SetMesh raises it.
void MeshCollider::Describe(TypeInfo<MeshCollider>& t) {
    t.Base<Collider>().Field("vertices", &MeshCollider::vertices).Field("triangles", &MeshCollider::triangles);
}

void MeshCollider::SetMesh(std::vector<Vector3> newVertices, std::vector<int> newTriangles) {
    vertices = std::move(newVertices);
    triangles = std::move(newTriangles);
    // A count marks the change even when the new mesh has as many vertices and triangles as the
    // old one.
    ++revision_;
}

void HeightfieldCollider::Describe(TypeInfo<HeightfieldCollider>& t) {
    t.Base<Collider>()
        .Field("columns", &HeightfieldCollider::columns)
        .Field("rows", &HeightfieldCollider::rows)
        .Field("spacing", &HeightfieldCollider::spacing)
        .Field("corner", &HeightfieldCollider::corner)
        .Field("heights", &HeightfieldCollider::heights);
}

void HeightfieldCollider::SetHeights(int newColumns, int newRows, float newSpacing, Vector2 newCorner,
                                     std::vector<float> newHeights) {
    columns = newColumns;
    rows = newRows;
    spacing = newSpacing;
    corner = newCorner;
    heights = std::move(newHeights);
    // Also tells Middle() that its cached height is stale, even if the new vector has the same
    // size and address.
    ++revision_;
}

// Only the height is cached, since finding it means scanning every sample; x and z are cheap and
// follow the current columns, rows, spacing and corner.
Vector3 HeightfieldCollider::Middle() const {
    if (heights.data() != heightsSeen_ || heights.size() != heightsCount_ || revision_ != heightsRevision_) {
        float low = 0, high = 0;
        // An empty grid has no minimum to dereference, so its middle height stays 0.
        if (!heights.empty()) {
            const auto [lo, hi] = std::minmax_element(heights.begin(), heights.end());
            low = *lo, high = *hi;
        }
        // Halfway between the extremes, not the average: heights 0, 0 and 6 give 3.
        middleHeight_ = (low + high) / 2;
        heightsSeen_ = heights.data();
        heightsCount_ = heights.size();
        heightsRevision_ = revision_;
    }
    // Five columns 2 apart span four squares, 8 in all, so the middle lies 4 from the corner. The
    // max keeps an empty grid at its corner instead of half a square before it. The corner's y is
    // the object's z.
    return {corner.x + float(std::max(columns - 1, 0)) * spacing / 2, middleHeight_,
            corner.y + float(std::max(rows - 1, 0)) * spacing / 2};
}

}  // namespace wt
