#pragma once
// The eye the scene is drawn from. A Fixed camera sits at its object's pose
// (the menu camera); Chase and Cockpit follow a target (by default the
// active object tagged "Player", the vehicle of the level) from behind or
// from the driver's seat. The player switches between those two with C.
// The highest `depth` among active cameras draws.
//
// The chase view keeps a rig in frame: when bodies are jointed to the
// followed one (a hitched trailer), it pulls back and up until the eye is
// behind and above the last of them, and eases there and back again as they
// are hitched and let go.
//
// It also keeps its eye out of solid bodies: a ball is swept each frame from
// the point looked at towards the eye, and when something solid is in the way
// (a wall, a dropped trailer) the eye comes in along that line to just short
// of it, at once, and eases back out once the way is clear again.
#include "platform/core/component.h"
#include "platform/core/field_traits.h"
#include "platform/core/math.h"

#include <span>

namespace wt {

class SolidSweep;

enum class CameraView { Fixed, Chase, Cockpit };

// Where a chase eye sits, in the followed object's heading frame: `distance`
// behind its origin and `height` above it, looking at the point `lookHeight`
// above the origin.
struct ChaseSpot {
    float distance = 9;
    float height = 3.5f;
    float lookHeight = 1.2f;
};

// A box the chase view keeps in frame, as drawn: `min`..`max` in the axes of
// the pose, about its position.
struct FramedBox {
    Vector3 position{0.f};
    Quaternion rotation = IdentityRotation();
    Vector3 min{0.f}, max{0.f};
};

// What a chase eye keeps clear of: the solids `solids` answers for, passing by the objects in `passBy`
// (the followed body and those jointed to it, which the view frames and does not avoid). With no
// `solids`, nothing is in the way.
struct EyeObstacles {
    const SolidSweep* solids = nullptr;
    std::span<const GameObject* const> passBy;
};

class Camera : public Component {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;
    CameraView view = CameraView::Fixed;
    Ref<GameObject> target;
    // Behind and above the target, metres, with nothing jointed to it.
    float chaseDistance = ChaseSpot{}.distance;
    float chaseHeight = ChaseSpot{}.height;
    // The driver's eye in the target's own frame; in a long or tall body, at least near its front
    // and its top (see CockpitEye).
    Vector3 cockpitOffset{0.f, 1.7f, 0.6f};

    // Chase <-> Cockpit; a Fixed camera stays fixed. While a cut scene holds
    // the view it ends the shot instead (see cut_scene_camera.h).
    void SwitchView();
    // The object followed: `target`, or the first active object tagged "Player".
    GameObject* FollowedObject() const;

    // Eye position and rotation, given the followed object's world pose (interpolated by the renderer).
    // A chase eye eases after its target: `dt` is the real time since the last call. `own` is the
    // followed body's box and `jointed` the boxes of the bodies jointed to it, all as drawn; the
    // chase view frames them (see above). A chase eye is kept clear of `obstacles`.
    void Follow(const Vector3& targetPosition, const Quaternion& targetRotation, float dt,
                const FramedBox* own = nullptr, std::span<const FramedBox> jointed = {},
                const EyeObstacles& obstacles = {});
    // The chase spot in use now, eased. A cockpit camera keeps one too, from the default distance
    // and height, for cut scenes to end on; before the first Follow, the spot with nothing jointed.
    ChaseSpot chaseSpot() const;
    // The chase spot brought in along its line of sight as far as the eye is now kept in front of
    // something solid; chaseSpot() when nothing is in the way (and out of the chase view).
    ChaseSpot clearedSpot() const;
    Vector3 eyePosition() const { return eye_; }
    Quaternion eyeRotation() const { return eyeRotation_; }
    bool following() const { return following_; }

    ~Camera() override;

    static void Describe(TypeInfo<Camera>& t);

protected:
    void Update() override;
    void OnEnable() override { settled_ = false; }
    // Listed for the canvas, which asks every frame which view is drawn (see view_drawn.h).
    void OnEnterWorld() override;
    void OnLeaveWorld() override;

private:
    // The spot with nothing jointed: this camera's distance and height, or the defaults out of the chase view.
    ChaseSpot PlainSpot() const;
    // The driver's eye in the target's frame: cockpitOffset, moved forward and up to the cab of a
    // vehicle whose body (`own`) reaches further.
    Vector3 CockpitEye(const Vector3& targetPosition, const Quaternion& targetRotation, const FramedBox* own) const;
    void FrameRig(const Vector3& targetPosition, const Vector3& ahead, float dt, const FramedBox* own,
                  std::span<const FramedBox> jointed);
    // The eye shown for the eased eye `free` looking at `look`: in front of the first solid between them.
    Vector3 KeepClear(const Vector3& look, const Vector3& free, bool snap, float dt, const EyeObstacles& obstacles);

    Vector3 eye_{0.f};      // shown
    Vector3 freeEye_{0.f};  // the chase eye as eased, before anything in the way brings it in
    // How far from the point looked at the eye may be, while something solid brought it in.
    float reach_ = 0;
    float share_ = 1;  // reach_ as a share of the line from the point looked at to the free eye
    bool pulledIn_ = false;
    ChaseSpot spot_;
    bool framed_ = false;
    Quaternion eyeRotation_ = IdentityRotation();
    bool following_ = false;
    bool settled_ = false;
};

}  // namespace wt

WT_ENUM_NAMES(wt::CameraView, {"Fixed", wt::CameraView::Fixed}, {"Chase", wt::CameraView::Chase},
              {"Cockpit", wt::CameraView::Cockpit});
