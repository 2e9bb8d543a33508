#pragma once
// An exact ray against a box, for the wheel rays: Bullet's iterative convex
// cast loses centimetres on a large box far from its centre — a ground slab
// hundreds of metres wide — and springs reading that noise shake a parked
// truck. Bullet's closed-form ray–box test (btRayAabb) is exact, so the ray
// is taken into the box's frame and tested there.
#include "platform/physics/bullet.h"

namespace wt {

struct RayBoxHit {
    btScalar fraction = 1;      // 0 at `from`, 1 at `to`
    btVector3 normal{0, 0, 0};  // world space, facing the ray
};

// Where the segment from `from` to `to` enters the box of half extents
// `half` placed at `pose`; false when it misses or starts inside (a start
// on a face counts as inside).
bool RayHitsBox(const btVector3& from, const btVector3& to, const btVector3& half, const btTransform& pose,
                RayBoxHit& hit);

}  // namespace wt
