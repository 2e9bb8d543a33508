#include "platform/render/camera.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/instance_list.h"
#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"
#include "platform/core/solid_sweep.h"
#include "platform/input/input.h"
#include "platform/render/cut_scene_camera.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace wt {
namespace {

// How quickly the chase eye catches up: a share of the gap closed per second.
constexpr float kChaseStiffness = 6.f;
// How quickly the chase spot follows a rig that changes (a hitch, a release, a trailer swinging
// round in a turn): slower than the eye, so that pulling back is a glide and not a lurch.
constexpr float kFramingStiffness = 1.5f;
// Room left between a rig and the chase eye's sight line over it, metres.
constexpr float kRigClearance = 0.5f;
// The share of the view's half angle a rig is fitted into.
constexpr float kFramedShare = 0.85f;
// The driver's eye in a long or tall vehicle: this far behind its front and below its top, metres.
constexpr float kCabDepth = 1.2f;
constexpr float kCabHeadroom = 0.8f;
// The chase eye's room: a ball this big is swept from the point looked at towards it, so the eye
// stays off surfaces beside its line of sight as well as across it (a ray would let it graze a wall
// and slip through gaps narrower than the near plane), and the view glides along edges instead of
// snapping at them. The eye then stops this much short of where the ball touched: 0.3 m in front of
// a face across its line.
constexpr float kEyeRadius = 0.2f;
constexpr float kEyeMargin = 0.1f;
// However close something solid is, the eye comes no nearer the point it looks at than this.
constexpr float kNearestEye = 2.f;
// How quickly a pulled-in eye goes back out once the way is clear: slowly, so that a post or a
// corner passing the line of sight does not make it pump.
constexpr float kEaseOutStiffness = 1.2f;

float Eased(float from, float to, float stiffness, float dt) {
    return from + (to - from) * (1.f - std::exp(-stiffness * dt));
}

void CornersOf(const FramedBox& box, Vector3 (&out)[8]) {
    for (int i = 0; i < 8; ++i)
        out[i] = box.position + box.rotation * Vector3(i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y,
                                                       i & 4 ? box.max.z : box.min.z);
}

// How far the corners of `box` reach behind `origin` along `ahead`, and above it.
void Reach(const FramedBox& box, const Vector3& origin, const Vector3& ahead, float& rear, float& top) {
    Vector3 corners[8];
    CornersOf(box, corners);
    for (const Vector3& corner : corners) {
        const Vector3 c = corner - origin;
        rear = std::max(rear, -glm::dot(c, ahead));
        top = std::max(top, c.y);
    }
}

// How far from `look`, along `back` (a unit vector), an eye must be for the corners of `box` to be
// within `halfAngle` (radians) of its line of sight.
float FitDistance(const FramedBox& box, const Vector3& look, const Vector3& back, float halfAngle) {
    Vector3 corners[8];
    CornersOf(box, corners);
    const float slope = std::tan(halfAngle);
    float most = 0;
    for (const Vector3& corner : corners) {
        const Vector3 d = corner - look;
        const float along = glm::dot(d, back);
        most = std::max(most, along + glm::length(d - back * along) / slope);
    }
    return most;
}

}  // namespace

void Camera::OnEnterWorld() { InstanceList<Camera>::Add(this); }
void Camera::OnLeaveWorld() { InstanceList<Camera>::Remove(this); }
// A scene dropped without being destroyed (engine shutdown) still leaves no dangling entry.
Camera::~Camera() {
    if (inWorld()) InstanceList<Camera>::Remove(this);
}

void Camera::SwitchView() {
    // The camera button while a cut scene holds the view: the player wants their own view back, now.
    bool skipped = false;
    if (Engine::Current())
        for (CutSceneCamera* shot : FindObjectsOfType<CutSceneCamera>())
            if (shot->isActiveAndEnabled() && shot->playing()) {
                shot->Skip();
                skipped = true;
            }
    if (skipped) return;
    if (view == CameraView::Chase)
        view = CameraView::Cockpit;
    else if (view == CameraView::Cockpit)
        view = CameraView::Chase;
    settled_ = false;
}

GameObject* Camera::FollowedObject() const {
    if (GameObject* t = target.Get()) return t->activeInHierarchy() ? t : nullptr;
    return FindWithTag("Player");
}

void Camera::Update() {
    if (view != CameraView::Fixed && Input::GetKeyDown(Key::C)) SwitchView();
}

ChaseSpot Camera::PlainSpot() const {
    ChaseSpot s;
    if (view == CameraView::Chase) {
        s.distance = chaseDistance;
        s.height = chaseHeight;
    }
    return s;
}

ChaseSpot Camera::chaseSpot() const { return framed_ ? spot_ : PlainSpot(); }

ChaseSpot Camera::clearedSpot() const {
    ChaseSpot s = chaseSpot();
    if (!pulledIn_ || view != CameraView::Chase) return s;
    s.distance *= share_;
    s.height = s.lookHeight + (s.height - s.lookHeight) * share_;
    return s;
}

Vector3 Camera::KeepClear(const Vector3& look, const Vector3& free, bool snap, float dt,
                          const EyeObstacles& obstacles) {
    const Vector3 line = free - look;
    const float length = glm::length(line);
    if (!obstacles.solids || !(length > 1e-3f)) {
        pulledIn_ = false;
        return free;
    }
    float allowed = length;
    float hit = 0;
    if (obstacles.solids->Sweep(look, free, kEyeRadius, obstacles.passBy, hit))
        allowed = std::clamp(hit - kEyeMargin, std::min(kNearestEye, length), length);
    // In at once, so that the inside of a wall is never seen; out again gently.
    if (!pulledIn_ || snap || !(dt > 0) || allowed <= reach_)
        reach_ = allowed;
    else
        reach_ = Eased(reach_, allowed, kEaseOutStiffness, dt);
    // Within a millimetre of the free eye is back out: from there on it is the free eye exactly.
    pulledIn_ = reach_ < length - 1e-3f;
    if (!pulledIn_) return free;
    share_ = reach_ / length;
    return look + line * share_;
}

void Camera::FrameRig(const Vector3& targetPosition, const Vector3& ahead, float dt, const FramedBox* own,
                      std::span<const FramedBox> jointed) {
    ChaseSpot wanted = PlainSpot();
    if (!jointed.empty()) {
        constexpr float kNone = -std::numeric_limits<float>::infinity();
        // The plain spot already clears the followed body: move it on by as much as the rig
        // reaches past that body, behind and above.
        float ownRear = 0, ownTop = 0;
        if (own) {
            ownRear = ownTop = kNone;
            Reach(*own, targetPosition, ahead, ownRear, ownTop);
        }
        float rear = kNone, top = kNone;
        for (const FramedBox& box : jointed) Reach(box, targetPosition, ahead, rear, top);
        const float up = std::max(0.f, top - ownTop);
        wanted.distance += std::max(0.f, rear - ownRear);
        wanted.height += up;
        wanted.lookHeight += up;
        // High enough that the sight line to the point looked at passes over the rig's rear top
        // edge: the view shows the rig's length, not just the back of its last body.
        if (rear > 0 && rear < wanted.distance) {
            const float over = wanted.lookHeight + (top + kRigClearance - wanted.lookHeight) * wanted.distance / rear;
            wanted.height = std::max(wanted.height, over);
        }
        wanted.height = std::max(wanted.height, top + kRigClearance);
        // Then back along that line of sight until the whole rig is in the picture, with a margin
        // (the picture is wider than high: the vertical angle is the one that binds).
        const Vector3 look = targetPosition + Vector3(0, wanted.lookHeight, 0);
        const Vector3 eye = targetPosition - ahead * wanted.distance + Vector3(0, wanted.height, 0);
        const float reach = glm::length(eye - look);
        if (reach > 1e-3f) {
            const Vector3 back = (eye - look) / reach;
            const float halfAngle = glm::radians(std::clamp(fieldOfView, 10.f, 170.f)) * 0.5f * kFramedShare;
            float fit = reach;
            if (own) fit = std::max(fit, FitDistance(*own, look, back, halfAngle));
            for (const FramedBox& box : jointed) fit = std::max(fit, FitDistance(box, look, back, halfAngle));
            wanted.distance = -glm::dot(back, ahead) * fit;
            wanted.height = wanted.lookHeight + back.y * fit;
        }
    }
    if (!framed_ || !settled_ || !(dt > 0)) {
        spot_ = wanted;
    } else {
        spot_.distance = Eased(spot_.distance, wanted.distance, kFramingStiffness, dt);
        spot_.height = Eased(spot_.height, wanted.height, kFramingStiffness, dt);
        spot_.lookHeight = Eased(spot_.lookHeight, wanted.lookHeight, kFramingStiffness, dt);
    }
    framed_ = true;
}

Vector3 Camera::CockpitEye(const Vector3& targetPosition, const Quaternion& targetRotation,
                           const FramedBox* own) const {
    Vector3 eye = cockpitOffset;
    if (!own) return eye;
    // A bus or a truck cab seats its driver at the front and high up; from the offset alone the eye
    // would sit in the middle of the body and see its insides.
    float front = -std::numeric_limits<float>::infinity(), top = front;
    const Quaternion toTarget = glm::inverse(targetRotation);
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner(i & 1 ? own->max.x : own->min.x, i & 2 ? own->max.y : own->min.y,
                             i & 4 ? own->max.z : own->min.z);
        const Vector3 local = toTarget * (own->position + own->rotation * corner - targetPosition);
        front = std::max(front, local.z);
        top = std::max(top, local.y);
    }
    eye.z = std::max(eye.z, front - kCabDepth);
    eye.y = std::max(eye.y, top - kCabHeadroom);
    return eye;
}

void Camera::Follow(const Vector3& targetPosition, const Quaternion& targetRotation, float dt, const FramedBox* own,
                    std::span<const FramedBox> jointed, const EyeObstacles& obstacles) {
    following_ = true;
    // Behind the target along its heading, ignoring its pitch and roll so that bumps do not shake the view.
    Vector3 ahead = targetRotation * Vector3(0, 0, 1);
    ahead.y = 0;
    if (glm::length(ahead) < 1e-3f) ahead = Vector3(0, 0, 1);
    ahead = glm::normalize(ahead);
    // Kept in the cockpit too, for a cut scene to end behind the rig.
    FrameRig(targetPosition, ahead, dt, own, jointed);
    if (view == CameraView::Cockpit) {
        eye_ = targetPosition + targetRotation * CockpitEye(targetPosition, targetRotation, own);
        eyeRotation_ = targetRotation;
        settled_ = true;
        pulledIn_ = false;
        return;
    }
    const Vector3 wanted = targetPosition - ahead * spot_.distance + Vector3(0, spot_.height, 0);
    const bool snap = !settled_ || !(dt > 0);
    if (snap) {
        freeEye_ = wanted;
        settled_ = true;
    } else {
        freeEye_ += (wanted - freeEye_) * (1.f - std::exp(-kChaseStiffness * dt));
    }
    const Vector3 look = targetPosition + Vector3(0, spot_.lookHeight, 0);
    eye_ = KeepClear(look, freeEye_, snap, dt, obstacles);
    // Brought in along the line of sight, the eye looks the same way as the free one.
    const Vector3 sight = look - freeEye_;
    if (glm::length(sight) > 1e-3f) eyeRotation_ = glm::quatLookAtLH(glm::normalize(sight), Vector3(0, 1, 0));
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
