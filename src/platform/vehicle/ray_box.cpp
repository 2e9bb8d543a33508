#include "platform/vehicle/ray_box.h"

#include <LinearMath/btAabbUtil2.h>

namespace wt {

bool RayHitsBox(const btVector3& from, const btVector3& to, const btVector3& half, const btTransform& pose,
                RayBoxHit& hit) {
    const btTransform local = pose.inverse();
    btScalar fraction = 1;
    btVector3 normal(0, 0, 0);
    if (!btRayAabb(local * from, local * to, -half, half, fraction, normal)) return false;
    // A start inside the box (or on a face) comes back as a hit at 0 with no face.
    if (normal.isZero()) return false;
    hit.fraction = fraction;
    // btRayAabb's normal points into the box; the face's outward one is its opposite.
    hit.normal = pose.getBasis() * -normal;
    return true;
}

}  // namespace wt
