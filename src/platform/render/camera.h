#pragma once
// The eye the scene is drawn from. A Fixed camera sits at its object's pose
// (the menu camera); Chase and Cockpit follow a target (by default the
// active object tagged "Player", the vehicle of the level) from behind or
// from the driver's seat. The player switches between those two with C.
// The highest `depth` among active cameras draws.
#include "platform/core/component.h"
#include "platform/core/field_traits.h"
#include "platform/core/math.h"

namespace wt {

enum class CameraView { Fixed, Chase, Cockpit };

class Camera : public Component {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;
    CameraView view = CameraView::Fixed;
    Ref<GameObject> target;
    // Behind and above the target, metres.
    float chaseDistance = 9;
    float chaseHeight = 3.5f;
    // The driver's eye in the target's own frame.
    Vector3 cockpitOffset{0.f, 1.7f, 0.6f};

    // Chase <-> Cockpit; a Fixed camera stays fixed.
    void SwitchView();
    // The object followed: `target`, or the first active object tagged "Player".
    GameObject* FollowedObject() const;

    // Eye position and rotation, given the followed object's world pose (interpolated by the renderer).
    // A chase eye eases after its target: `dt` is the real time since the last call.
    void Follow(const Vector3& targetPosition, const Quaternion& targetRotation, float dt);
    Vector3 eyePosition() const { return eye_; }
    Quaternion eyeRotation() const { return eyeRotation_; }
    bool following() const { return following_; }

    static void Describe(TypeInfo<Camera>& t);

protected:
    void Update() override;
    void OnEnable() override { settled_ = false; }

private:
    Vector3 eye_{0.f};
    Quaternion eyeRotation_ = IdentityRotation();
    bool following_ = false;
    bool settled_ = false;
};

}  // namespace wt

WT_ENUM_NAMES(wt::CameraView, {"Fixed", wt::CameraView::Fixed}, {"Chase", wt::CameraView::Chase},
              {"Cockpit", wt::CameraView::Cockpit});
