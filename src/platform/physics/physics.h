#pragma once
// Queries on the running engine's physics world.
#include "platform/core/collider.h"
#include "platform/core/math.h"
#include "platform/physics/rigidbody.h"

#include <span>
#include <vector>

namespace wt {

struct RaycastHit {
    Vector3 point{0.f};
    Vector3 normal{0.f};
    float distance = 0;
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;  // the body the collider belongs to, if any
};

struct RaycastFilter {
    bool hitTriggers = false;
    // Colliders of these bodies are passed through (a vehicle's own).
    std::vector<Ref<Rigidbody>> ignoreBodies;
};

class Physics {
public:
    // The nearest collider along the ray within maxDistance. Sees the world as
    // of the last step, plus colliders and bodies enabled or disabled since.
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
                        bool hitTriggers = false);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
                        const RaycastFilter& filter);
    // Whether `body` moved to that pose (its object's position and rotation) would stand clear of
    // every solid collider but those of `passBy` and below them, sinking no deeper than `tolerance`
    // metres into any. True without a physics world.
    static bool BodyFits(const Rigidbody& body, const Vector3& position, const Quaternion& rotation,
                         std::span<const GameObject* const> passBy, float tolerance = 0.05f);
};

}  // namespace wt
