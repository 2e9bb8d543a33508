#include "frontend/camera_glide.h"

#include "platform/core/transform.h"

#include <algorithm>

namespace wt {

Quaternion NormalizedLerp(const Quaternion& from, const Quaternion& to, float t) {
    t = std::clamp(t, 0.f, 1.f);
    // q and -q are the same turn; blending with the nearer one avoids the long way round.
    const Quaternion end = glm::dot(from, to) < 0.f ? -to : to;
    return glm::normalize(from * (1.f - t) + end * t);
}

void GlideTowards(Transform& mover, const Transform& target, float dt) {
    const float t = std::clamp(dt, 0.f, 1.f);
    mover.SetPosition(glm::mix(mover.position(), target.position(), t));
    mover.SetRotation(NormalizedLerp(mover.rotation(), target.rotation(), t));
}

}  // namespace wt
