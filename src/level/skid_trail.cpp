/*
 * Turns wheel contacts into road marks in two stages: Step records strips as wheels slide, and
 * Mesh builds a quad for each strip still held. Each wheel's sliding flag and last point carry
 * over between Step calls. All wheels share one deque, so the limit is on the trail as a whole and
 * not on each wheel.
 */
#include "level/skid_trail.h"

#include <glm/geometric.hpp>

namespace wt {
namespace {

// Shorter steps are merged into the next one: a strip a frame would make thousands.
constexpr float kLeast = 0.3f;
// Above the road's paint, so the marks never flicker with it.
constexpr float kLift = 0.035f;

}  // namespace

SkidTrail::SkidTrail(size_t wheels, size_t most, float width) : wheels_(wheels), most_(most), width_(width) {}

bool SkidTrail::Step(size_t wheel, const Vector3& contact, bool sliding) {
    if (wheel >= wheels_.size()) return false;
    Wheel& w = wheels_[wheel];
    if (!sliding) {
        w.sliding = false;
        return false;
    }
    // The first sliding contact only sets a starting point, so a new slide is never joined to
    // where the last one ended.
    if (!w.sliding) {
        w.sliding = true;
        w.last = contact;
        return false;
    }
    const Vector3 step = contact - w.last;
    // Height is left out because Mesh flattens the strip too, and a purely vertical step would
    // leave it a zero vector to normalize. w.last stays put on a short step: 0.2 and then 0.2 more
    // along a line lays one strip of 0.4.
    if (glm::length(Vector3(step.x, 0, step.z)) < kLeast) return false;
    strips_.push_back({w.last, contact});
    while (strips_.size() > most_) strips_.pop_front();
    w.last = contact;
    return true;
}

MeshData SkidTrail::Mesh(const Color& colour) const {
    MeshData m;
    const uint32_t tint = PackRgba(colour);
    for (const Strip& s : strips_) {
        Vector3 along = s.to - s.from;
        along.y = 0;
        // A level vector square to the strip, half the width long: running along +Z at width 0.22
        // it is (0.11, 0, 0).
        const Vector3 side = glm::normalize(Vector3(along.z, 0, -along.x)) * (width_ / 2);
        const Vector3 up(0, kLift, 0);
        const uint32_t i = m.Add({s.from - side + up, {0, 1, 0}, {0, 0}, tint});
        m.Add({s.from + side + up, {0, 1, 0}, {1, 0}, tint});
        m.Add({s.to + side + up, {0, 1, 0}, {1, 1}, tint});
        m.Add({s.to - side + up, {0, 1, 0}, {0, 1}, tint});
        // Facing up whichever way the wheel ran.
        if (glm::cross(m.vertices[i + 1].position - m.vertices[i].position,
                       m.vertices[i + 2].position - m.vertices[i].position)
                .y > 0) {
            m.Triangle(i, i + 1, i + 2);
            m.Triangle(i, i + 2, i + 3);
        } else {
            m.Triangle(i, i + 2, i + 1);
            m.Triangle(i, i + 3, i + 2);
        }
    }
    return m;
}

}  // namespace wt
