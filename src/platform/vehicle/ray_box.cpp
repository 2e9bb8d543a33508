#include "platform/vehicle/ray_box.h"

#include <cmath>
#include <limits>

namespace wt {

bool RayHitsBox(const btVector3& from, const btVector3& to, const btVector3& half, const btTransform& pose,
                RayBoxHit& hit) {
    // In the box's own frame the faces are planes at +-half: the ray enters
    // the box at the last of the three entry crossings, if that comes before
    // the first exit.
    const btTransform local = pose.inverse();
    const btVector3 a = local * from, d = local * to - a;
    btScalar enter = -std::numeric_limits<btScalar>::infinity(), leave = std::numeric_limits<btScalar>::infinity();
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < SIMD_EPSILON) {
            if (std::fabs(a[i]) > half[i]) return false;  // parallel to these faces and outside them
            continue;
        }
        btScalar t0 = (-half[i] - a[i]) / d[i], t1 = (half[i] - a[i]) / d[i];
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) {
            enter = t0;
            axis = i;
        }
        if (t1 < leave) leave = t1;
    }
    if (axis < 0 || enter > leave || enter < 0 || enter > 1) return false;
    btVector3 n(0, 0, 0);
    n[axis] = d[axis] > 0 ? -1 : 1;
    hit.fraction = enter;
    hit.normal = pose.getBasis() * n;
    return true;
}

}  // namespace wt
