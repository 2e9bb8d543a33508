/*
 * Turns a projection times view matrix into six inward-facing planes once, then tests placed boxes
 * against them. The first plane that a box lies wholly behind rejects it, so a box near a corner
 * of the volume can pass while still out of view.
 */
#include "platform/render/frustum.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace wt {

Frustum::Frustum(const glm::mat4& m) {
    const glm::vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]), r1(m[0][1], m[1][1], m[2][1], m[3][1]),
        r2(m[0][2], m[1][2], m[2][2], m[3][2]), r3(m[0][3], m[1][3], m[2][3], m[3][3]);
    // A clip-space point is inside when -w <= x <= w, which gives r3 + r0 >= 0 and r3 - r0 >= 0; y
    // and z follow alike.
    planes_ = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (auto& p : planes_) p /= glm::length(glm::vec3(p));
}

bool Frustum::Intersects(const Bounds& local, const glm::mat4& model) const {
    // The box in world space as a centre and the extents along the world axes that contain it.
    const glm::vec3 c = glm::vec3(model * glm::vec4(local.centre(), 1.f));
    const glm::vec3 e = local.extents();
    const glm::vec3 ax = glm::vec3(model[0]) * e.x, ay = glm::vec3(model[1]) * e.y, az = glm::vec3(model[2]) * e.z;
    const glm::vec3 world(std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x),
                          std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
                          std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z));
    for (const auto& p : planes_) {
        // The box's half-width along the plane's normal. A centre 2 behind the plane with a reach
        // of 3 still crosses it, as -2 < -3 is false.
        const float reach = std::fabs(p.x) * world.x + std::fabs(p.y) * world.y + std::fabs(p.z) * world.z;
        if (glm::dot(glm::vec3(p), c) + p.w < -reach) return false;
    }
    return true;
}

}  // namespace wt
