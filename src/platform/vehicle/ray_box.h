#pragma once
// An exact ray against a box (the slab method), for the wheel rays: Bullet's
// iterative convex cast loses centimetres on a large box far from its
// centre — a ground slab hundreds of metres wide — and springs reading that
// noise shake a parked truck.
#include "platform/physics/bullet.h"

namespace wt {

struct RayBoxHit {
    btScalar fraction = 1;  // 0 at `from`, 1 at `to`
    btVector3 normal{0, 0, 0};  // world space, facing the ray
};

// Where the segment from `from` to `to` enters the box of half extents
// `half` placed at `pose`; false when it misses or starts inside.
bool RayHitsBox(const btVector3& from, const btVector3& to, const btVector3& half, const btTransform& pose,
                RayBoxHit& hit);

}  // namespace wt
