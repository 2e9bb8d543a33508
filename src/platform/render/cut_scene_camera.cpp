#include "platform/render/cut_scene_camera.h"

#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"
#include "platform/render/camera.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace wt {

GameObject* CutSceneCamera::FollowedObject() const {
    if (GameObject* t = target.Get()) return t->activeInHierarchy() ? t : nullptr;
    return FindWithTag("Player");
}

void CutSceneCamera::OnEnable() {
    elapsed_ = 0;
    playing_ = duration > 0;
}

void CutSceneCamera::Update() {
    if (!playing_) return;
    elapsed_ += Time::deltaTime();
    if (elapsed_ >= duration) playing_ = false;
}

ChaseSpot CutSceneCamera::EndOfShot(const Camera* handBackTo) {
    return handBackTo ? handBackTo->clearedSpot() : ChaseSpot{};
}

void CutSceneCamera::EyeAt(float t, const Vector3& targetPosition, const Quaternion& targetRotation,
                           const ChaseSpot& end, Vector3& eye, Quaternion& rotation) const {
    const float x = duration > 0 ? std::clamp(t / duration, 0.f, 1.f) : 1.f;
    // Eased in and out: the swing starts and settles gently.
    const float s = x * x * (3.f - 2.f * x);
    // Round the vehicle's heading only, as the chase camera, so that its bumps do not shake the shot.
    Vector3 ahead = targetRotation * Vector3(0, 0, 1);
    ahead.y = 0;
    if (glm::length(ahead) < 1e-3f) ahead = Vector3(0, 0, 1);
    ahead = glm::normalize(ahead);
    const Vector3 right = glm::cross(Vector3(0, 1, 0), ahead);
    const float angle = glm::radians(startAngle + (endAngle - startAngle) * s);
    const float distance = startDistance + (end.distance - startDistance) * s;
    const float height = startHeight + (end.height - startHeight) * s;
    eye = targetPosition + (ahead * std::cos(angle) + right * std::sin(angle)) * distance + Vector3(0, height, 0);
    // From the vehicle's own height to the point the chase camera looks at, for the same reason the
    // shot ends where it sits.
    const float lookHeight = ChaseSpot{}.lookHeight + (end.lookHeight - ChaseSpot{}.lookHeight) * s;
    const Vector3 look = targetPosition + Vector3(0, lookHeight, 0) - eye;
    rotation = glm::length(look) > 1e-3f ? glm::quatLookAtLH(glm::normalize(look), Vector3(0, 1, 0)) : targetRotation;
}

void CutSceneCamera::Describe(TypeInfo<CutSceneCamera>& t) {
    t.Field("duration", &CutSceneCamera::duration)
        .Field("startAngle", &CutSceneCamera::startAngle)
        .Field("endAngle", &CutSceneCamera::endAngle)
        .Field("startDistance", &CutSceneCamera::startDistance)
        .Field("startHeight", &CutSceneCamera::startHeight)
        .Field("target", &CutSceneCamera::target)
        .Method("Skip", &CutSceneCamera::Skip);
}

}  // namespace wt
