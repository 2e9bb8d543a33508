#pragma once
// The vehicle's on-screen controls: gas and brake pedals, steering buttons,
// the gear lever (a scroll bar) and the tutorial hints shown over them.
//
// Pedals and steering buttons are held while a finger (any of them, each
// control on its own) or the mouse is down inside their rectangle, or while
// a scene button or a script holds them through
// SetGasHeld and its siblings. The active player vehicle reads them every
// frame along with the keyboard (see vehicle_controller.h).
//
// The gear lever: 0 is drive, 0.5 neutral, 1 reverse. SetGearLever moves it
// and shifts the vehicle. The level's gear buttons move it to 0 (drive), 1
// (neutral) and 1 (reverse, clamped) and shift the vehicle themselves, so
// the dashboard never reads a gear off a lever something else moved; it only
// brings the lever along when the vehicle changes direction by other means
// (the keyboard turning it round at a stop).
//
// leftHanded mirrors the layout: steering on the right, pedals on the left.
// Each control's rectangle is mirrored about the screen's centre line (for
// centred anchors, the sign of anchoredPosition.x flips) and the two of a
// pair trade places, so the left arrow stays the left one.
#include "platform/core/component.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scrollbar.h"

#include <vector>

namespace wt {

class VehicleController;

class VehicleDashboard : public Component {
public:
    ~VehicleDashboard() override;

    Ref<Scrollbar> gearScrollbar;
    std::vector<Ref<GameObject>> tutorialHints;  // [3] is the fourth hint (about the gears)
    Ref<RectTransform> gasPedal;
    Ref<RectTransform> brakePedal;
    Ref<RectTransform> steerLeft;
    Ref<RectTransform> steerRight;
    bool leftHanded = false;

    // The dashboard of the loaded scene, or null.
    static VehicleDashboard* Instance();
    // The fourth hint, or null when the scene has fewer.
    GameObject* FourthHint() const;
    VehicleController* activePlayerVehicle() const;

    // Held by a finger, the mouse or a call below; false while the dashboard is off.
    bool gasHeld() const { return gas_.held(); }
    bool brakeHeld() const { return brake_.held(); }
    bool steerLeftHeld() const { return left_.held(); }
    bool steerRightHeld() const { return right_.held(); }

    // For scene buttons and scripts: hold a control down (true) or let it go.
    void SetGasHeld(bool held) { gas_.byCall = held && isActiveAndEnabled(); }
    void SetBrakeHeld(bool held) { brake_.byCall = held && isActiveAndEnabled(); }
    void SetSteerLeftHeld(bool held) { left_.byCall = held && isActiveAndEnabled(); }
    void SetSteerRightHeld(bool held) { right_.byCall = held && isActiveAndEnabled(); }
    void SetLeftHanded(bool value) {
        leftHanded = value;
        ApplyHandedness();
    }
    // Moves the lever to `value` and shifts the active player vehicle to
    // what it then shows: below 0.25 drive, up to 0.75 neutral, above reverse.
    void SetGearLever(float value);

    static void Describe(TypeInfo<VehicleDashboard>& t);

protected:
    void Start() override;
    void Update() override;
    // A hidden control cannot be held.
    void OnDisable() override;
    void OnEnterWorld() override;
    void OnLeaveWorld() override;

private:
    struct Hold {
        bool byPointer = false;
        bool byCall = false;
        bool held() const { return byPointer || byCall; }
    };
    enum class Direction { Unknown, Drive, Neutral, Reverse };

    void ReadPointer();
    void ApplyHandedness();
    void FollowGear();
    static Direction DirectionOf(const VehicleController& v);
    static bool LeverShows(float value, Direction d);

    Hold gas_, brake_, left_, right_;
    bool appliedLeftHanded_ = false;  // the layout as it stands
    Direction lastDirection_ = Direction::Unknown;
};

}  // namespace wt
