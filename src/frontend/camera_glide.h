#pragma once
// The menu camera's glide: each frame it covers the fraction dt of what is
// left of the way and of the turn towards a target pose.
#include "platform/core/math.h"

namespace wt {

class Transform;

// Normalised linear interpolation along the shorter arc; t is clamped to 0..1.
Quaternion NormalizedLerp(const Quaternion& from, const Quaternion& to, float t);

// Moves `mover` towards the world pose of `target` by the fraction dt (clamped to 0..1).
void GlideTowards(Transform& mover, const Transform& target, float dt);

}  // namespace wt
