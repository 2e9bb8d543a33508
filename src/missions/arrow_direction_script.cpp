#include "missions/arrow_direction_script.h"

#include "platform/core/game_object.h"
#include "platform/core/reflection.h"

#include <glm/gtc/quaternion.hpp>

namespace wt {

void ArrowDirectionScript::Awake() { instance = this; }

void ArrowDirectionScript::Update() {
    Transform* goal = target.Get();
    if (!goal) return;
    const Vector3 self = transform()->position();
    const Vector3 aim = goal->position();
    // Aim at the goal's ground point at the arrow's own height, so it never tilts.
    const Vector3 flat(aim.x - self.x, 0.f, aim.z - self.z);
    // Straight above or below there is no horizontal heading: keep the last one.
    if (glm::dot(flat, flat) < 1e-12f) return;
    // Forward is +Z here, which is the left-handed look-at.
    transform()->SetRotation(glm::quatLookAtLH(glm::normalize(flat), Vector3(0.f, 1.f, 0.f)));
}

void ArrowDirectionScript::Describe(TypeInfo<ArrowDirectionScript>& t) {
    t.Field("target", &ArrowDirectionScript::target);
}

}  // namespace wt
