/*
 * Turns the contacts on the screen into held pedals and steering buttons, and keeps the gear lever
 * and the vehicle's direction in step. Each Update settles the left- or right-handed layout first,
 * so contacts are tested against the controls where they now stand, then draws the held looks and
 * follows the gear. Control runs both ways between lever and vehicle: SetGearLever pushes a lever
 * value to the vehicle, FollowGear brings the lever after the vehicle. Both record lastDirection_,
 * so a change made by one is not answered by the other.
 */
#include "platform/vehicle/vehicle_dashboard.h"

#include "platform/core/game_object.h"
#include "platform/core/instance_list.h"
#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"
#include "platform/input/input.h"
#include "platform/ui/canvas_rect.h"
#include "platform/ui/image.h"
#include "platform/ui/touch_controls.h"
#include "platform/vehicle/vehicle_controller.h"

#include <algorithm>
#include <utility>

namespace wt {
namespace {

// A control that is unset, inactive, hidden as a touch control or without a laid-out rectangle is
// never under the pointer.
bool UnderPointer(const Ref<RectTransform>& control, Vector2 pointer) {
    const RectTransform* rt = control.Get();
    if (!rt || !rt->gameObject()->activeInHierarchy() || HiddenTouchControl(*rt->gameObject())) return false;
    const auto rect = LaidOutRect(*rt->gameObject());
    return rect && rect->Contains(pointer);
}

// A held pedal or steering button is drawn pressed, as a held button is.
void ShowHeld(const Ref<RectTransform>& control, bool held) {
    if (const RectTransform* rt = control.Get())
        if (auto* image = rt->gameObject()->GetComponent<Image>()) image->heldLook = held;
}

struct Placement {
    Vector2 anchoredPosition, anchorMin, anchorMax, pivot;
};

// The anchors swap roles as they flip, so the minimum stays below the maximum: 0.1..0.3 becomes
// 0.7..0.9.
Placement Mirrored(const RectTransform& rt) {
    return {{-rt.anchoredPosition.x, rt.anchoredPosition.y},
            {1 - rt.anchorMax.x, rt.anchorMin.y},
            {1 - rt.anchorMin.x, rt.anchorMax.y},
            {1 - rt.pivot.x, rt.pivot.y}};
}

void Place(RectTransform& rt, const Placement& p) {
    rt.anchoredPosition = p.anchoredPosition;
    rt.anchorMin = p.anchorMin;
    rt.anchorMax = p.anchorMax;
    rt.pivot = p.pivot;
}

// Both mirrored, each taking the other's mirrored place; one alone is just mirrored.
void MirrorPair(RectTransform* a, RectTransform* b) {
    if (a && b && a != b) {
        // Both places are worked out before either is written, as each control takes the other's.
        // With centred anchors, a left button at -300 and a right one at -100 mirror to 300 and
        // 100; traded, the left stands at 100 and the right at 300.
        const Placement pa = Mirrored(*a), pb = Mirrored(*b);
        Place(*a, pb);
        Place(*b, pa);
    } else if (RectTransform* one = a ? a : b) {
        Place(*one, Mirrored(*one));
    }
}

}  // namespace

// Found even while its canvas is hidden: the gear buttons move the lever all the same.
VehicleDashboard* VehicleDashboard::Instance() {
    const auto& all = InstanceList<VehicleDashboard>::All();
    if (all.empty()) return nullptr;
    // A single registered dashboard is returned without a search; with several, the scene search
    // picks one.
    return all.size() == 1 && all.front()->gameObject() ? all.front() : FindObjectOfType<VehicleDashboard>(true);
}

void VehicleDashboard::OnEnterWorld() { InstanceList<VehicleDashboard>::Add(this); }
void VehicleDashboard::OnLeaveWorld() { InstanceList<VehicleDashboard>::Remove(this); }
// A scene dropped without being destroyed (engine shutdown) still leaves no dangling entry.
VehicleDashboard::~VehicleDashboard() {
    if (inWorld()) InstanceList<VehicleDashboard>::Remove(this);
}

GameObject* VehicleDashboard::FourthHint() const { return tutorialHints.size() > 3 ? tutorialHints[3].Get() : nullptr; }

VehicleController* VehicleDashboard::activePlayerVehicle() const { return VehicleController::ActivePlayer(); }

void VehicleDashboard::Start() { ApplyHandedness(); }

void VehicleDashboard::Update() {
    ApplyHandedness();
    ReadPointer();
    ShowHeld(gasPedal, gas_.held());
    ShowHeld(brakePedal, brake_.held());
    ShowHeld(steerLeft, left_.held());
    ShowHeld(steerRight, right_.held());
    FollowGear();
}

void VehicleDashboard::OnDisable() {
    // Holds made by call are dropped along with the pointer's, so a script must ask again once the
    // dashboard is back on.
    gas_ = brake_ = left_ = right_ = Hold{};
    for (const Ref<RectTransform>* control : {&gasPedal, &brakePedal, &steerLeft, &steerRight})
        ShowHeld(*control, false);
}

// Each control is held by whichever fingers (or the mouse) are down on it, so a thumb on the
// gas and another on a steering button drive and steer together.
void VehicleDashboard::ReadPointer() {
    const std::vector<TouchPoint> contacts = Input::contacts();
    auto heldOn = [&](const Ref<RectTransform>& control) {
        return std::any_of(contacts.begin(), contacts.end(),
                           [&](const TouchPoint& t) { return t.state.held() && UnderPointer(control, t.position); });
    };
    // Only the pointer's half of each hold is rewritten every frame; a hold made by call lasts
    // until it is let go.
    gas_.byPointer = heldOn(gasPedal);
    brake_.byPointer = heldOn(brakePedal);
    left_.byPointer = heldOn(steerLeft);
    right_.byPointer = heldOn(steerRight);
}

void VehicleDashboard::ApplyHandedness() {
    // Mirroring twice restores the first layout, so it must run once per change and not once per
    // call.
    if (leftHanded == appliedLeftHanded_) return;
    MirrorPair(steerLeft.Get(), steerRight.Get());
    MirrorPair(brakePedal.Get(), gasPedal.Get());
    appliedLeftHanded_ = leftHanded;
}

// What the lever shows, in the level's reading as well as its own: the level
// puts neutral and reverse both at 1.
bool VehicleDashboard::LeverShows(float value, Direction d) {
    // The readings overlap on purpose: a lever at 1 passes for neutral as well as reverse, while
    // one at 0.5 passes for neutral only.
    switch (d) {
        case Direction::Drive:
            return value < 0.25f;
        case Direction::Neutral:
            return value >= 0.25f;
        case Direction::Reverse:
            return value > 0.75f;
        case Direction::Unknown:
            break;
    }
    return true;
}

VehicleDashboard::Direction VehicleDashboard::DirectionOf(const VehicleController& v) {
    // Neutral outranks the gear, which stays stored meanwhile: NGear with currentGear at -1 reads
    // as neutral.
    if (v.NGear) return Direction::Neutral;
    return v.currentGear < 0 ? Direction::Reverse : Direction::Drive;
}

void VehicleDashboard::FollowGear() {
    VehicleController* v = activePlayerVehicle();
    // Nothing is recorded during a gear change, so the new direction is still noticed on the first
    // frame after it.
    if (!v || v->changingGear) return;
    const Direction now = DirectionOf(*v);
    if (now == lastDirection_) return;
    const bool first = lastDirection_ == Direction::Unknown;
    lastDirection_ = now;
    Scrollbar* bar = gearScrollbar.Get();
    // The first direction seen is only noted, leaving the lever as the scene set it. Later, a
    // lever that already agrees stays put: at 1 with the vehicle in neutral it is not pulled back
    // to 0.5.
    if (first || !bar || LeverShows(bar->value(), now)) return;
    bar->SetValueWithoutNotify(now == Direction::Drive ? 0.f : now == Direction::Neutral ? 0.5f : 1.f);
}

void VehicleDashboard::SetGearLever(float value) {
    Scrollbar* bar = gearScrollbar.Get();
    if (bar) bar->SetValue(value);
    // The value the lever really took decides the gear; without a lever the argument is clamped
    // the same way, so 1.4 means reverse.
    const float shown = bar ? bar->value() : std::clamp(value, 0.f, 1.f);
    VehicleController* v = activePlayerVehicle();
    if (!v) return;
    if (shown < 0.25f) {
        // Only a vehicle in reverse is shifted. One that went to neutral in gear 2 comes back to
        // drive still in gear 2.
        if (v->currentGear < 0) v->StartRoutine(v->ChangeGear(0));
        v->NGear = false;
        lastDirection_ = Direction::Drive;
    } else if (shown <= 0.75f) {
        // Neutral leaves currentGear alone and starts no gear change.
        v->NGear = true;
        lastDirection_ = Direction::Neutral;
    } else {
        if (v->currentGear >= 0) v->StartRoutine(v->ChangeGear(-1));
        v->NGear = false;
        // Noted at once, ahead of the shift, so FollowGear finds nothing new when the vehicle
        // arrives in reverse.
        lastDirection_ = Direction::Reverse;
    }
}

void VehicleDashboard::Describe(TypeInfo<VehicleDashboard>& t) {
    t.Field("gearScrollbar", &VehicleDashboard::gearScrollbar)
        .Field("tutorialHints", &VehicleDashboard::tutorialHints)
        .Field("gasPedal", &VehicleDashboard::gasPedal)
        .Field("brakePedal", &VehicleDashboard::brakePedal)
        .Field("steerLeft", &VehicleDashboard::steerLeft)
        .Field("steerRight", &VehicleDashboard::steerRight)
        .Field("leftHanded", &VehicleDashboard::leftHanded)
        .Method("SetGasHeld", &VehicleDashboard::SetGasHeld)
        .Method("SetBrakeHeld", &VehicleDashboard::SetBrakeHeld)
        .Method("SetSteerLeftHeld", &VehicleDashboard::SetSteerLeftHeld)
        .Method("SetSteerRightHeld", &VehicleDashboard::SetSteerRightHeld)
        .Method("SetLeftHanded", &VehicleDashboard::SetLeftHanded)
        .Method("SetGearLever", &VehicleDashboard::SetGearLever);
}

}  // namespace wt
