#include "platform/render/camera.h"

#include "platform/core/game_object.h"
#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"
#include "platform/input/input.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace wt {
namespace {

// How quickly the chase eye catches up: a share of the gap closed per second.
constexpr float kChaseStiffness = 6.f;

}  // namespace

void Camera::SwitchView() {
    if (view == CameraView::Chase) view = CameraView::Cockpit;
    else if (view == CameraView::Cockpit) view = CameraView::Chase;
    settled_ = false;
}

GameObject* Camera::FollowedObject() const {
    if (GameObject* t = target.Get()) return t->activeInHierarchy() ? t : nullptr;
    return FindWithTag("Player");
}

void Camera::Update() {
    if (view != CameraView::Fixed && Input::GetKeyDown(Key::C)) SwitchView();
}

void Camera::Follow(const Vector3& targetPosition, const Quaternion& targetRotation, float dt) {
    following_ = true;
    if (view == CameraView::Cockpit) {
        eye_ = targetPosition + targetRotation * cockpitOffset;
        eyeRotation_ = targetRotation;
        settled_ = true;
        return;
    }
    // Behind the target along its heading, ignoring its pitch and roll so that bumps do not shake the view.
    Vector3 ahead = targetRotation * Vector3(0, 0, 1);
    ahead.y = 0;
    if (glm::length(ahead) < 1e-3f) ahead = Vector3(0, 0, 1);
    ahead = glm::normalize(ahead);
    const Vector3 wanted = targetPosition - ahead * chaseDistance + Vector3(0, chaseHeight, 0);
    if (!settled_ || !(dt > 0)) {
        eye_ = wanted;
        settled_ = true;
    } else {
        eye_ += (wanted - eye_) * (1.f - std::exp(-kChaseStiffness * dt));
    }
    const Vector3 look = targetPosition + Vector3(0, 1.2f, 0) - eye_;
    if (glm::length(look) > 1e-3f) eyeRotation_ = glm::quatLookAtLH(glm::normalize(look), Vector3(0, 1, 0));
}

void Camera::Describe(TypeInfo<Camera>& t) {
    t.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("view", &Camera::view)
        .Field("target", &Camera::target)
        .Field("chaseDistance", &Camera::chaseDistance)
        .Field("chaseHeight", &Camera::chaseHeight)
        .Field("cockpitOffset", &Camera::cockpitOffset)
        .Method("SwitchView", &Camera::SwitchView);
}

}  // namespace wt
