#pragma once
// Static ground given as heights on a regular grid (terrain): `columns`
// samples along x, `rows` along z, `spacing` metres apart, the first at
// `corner` (x, z, local to the object); `heights` row by row (z), each row
// along x. Each grid square is two triangles, their shared edge alternating
// like a chequerboard: from the square's lower (x, z) corner to its opposite
// one where column + row is odd, across the other way where it is even. It
// costs no build beyond a copy of the heights. Under a rigid body it is left
// out, like a mesh.
#include "platform/physics/shape_collider.h"

#include <cstdint>
#include <vector>

namespace wt {

class HeightfieldCollider : public ShapeCollider {
public:
    HeightfieldCollider() : ShapeCollider(ShapeKind::Heightfield) {}

    int columns = 0, rows = 0;
    float spacing = 1;
    Vector2 corner{0.f};
    std::vector<float> heights;

    // Replaces the grid; the world rebuilds the shape at the next step.
    void SetHeights(int newColumns, int newRows, float newSpacing, Vector2 newCorner, std::vector<float> newHeights);
    uint64_t revision() const { return revision_; }
    // The middle of the grid's box (what the shape is built round), local to the object.
    Vector3 Middle() const;

    static void Describe(TypeInfo<HeightfieldCollider>& t);

private:
    uint64_t revision_ = 0;
    // The heights' middle height, worked out once per grid: Middle() is asked every step.
    mutable const float* heightsSeen_ = nullptr;
    mutable size_t heightsCount_ = 0;
    mutable uint64_t heightsRevision_ = 0;
    mutable float middleHeight_ = 0;
};

}  // namespace wt
