#pragma once
// The on-screen stick the player aims with: a base fixed on the screen, a
// handle that follows the finger, and two axes in -1..1. A press that starts
// on the base takes the stick; the handle then follows that finger (or the
// mouse) wherever it goes, held to the rim, until it lifts and the stick
// recentres. Other fingers, on pedals or buttons, come and go meanwhile.
//
// Canvas pixels run from (0, 0) at the lower left of the 1920x1080 reference
// canvas to (1920, 1080) at the upper right, y up, as the pointer reports
// them. The base is the rectangle of the object's RectTransform, laid out in
// the rectangle of the nearest ancestor with a RectTransform, or in the whole
// canvas when there is none or a Canvas object comes first. So a stick
// without a parent rectangle and with centred anchors sits at its
// anchoredPosition from the centre of the screen.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/input/touch_list.h"
#include "platform/ui/rect_transform.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace wt {

class Joystick : public Component {
public:
    // The knob drawn over the base; moved to show where the stick is held.
    Ref<RectTransform> handle;
    // How far the handle travels, as a share of the base's radius (half its shorter side).
    float handleRange = 1;
    // A deflection of at most this share of full travel reads 0 on both axes.
    float deadZone = 0;
    // A snapped axis reads only -1, 0 or 1; both snapped give eight directions.
    bool snapX = false;
    bool snapY = false;

    // What the stick reports, each in -1..1, dead zone and snapping applied.
    float horizontal() const { return Axes().x; }
    float vertical() const { return Axes().y; }
    // Where the handle is held, within the unit circle, before the dead zone and snapping.
    Vector2 stick() const { return stick_; }
    // A press on the base is steering the stick.
    bool dragging() const { return dragging_; }

    // One sample of the pointer, in canvas pixels; fed once a frame by
    // whatever owns the pointer. Only a press that begins on the base of a
    // stick that is active and enabled takes it.
    void Drive(Vector2 pointerPosition, bool pointerHeld);
    // The frame's fingers and mouse (see Input::contacts): a touch that goes
    // down on the base takes the stick, which then follows that touch alone.
    void Follow(const std::vector<TouchPoint>& contacts);
    // Holds the stick at (h, v) of its travel, as a finger there would
    // (scripts, tests); a point beyond the rim is pulled back onto it. (0, 0)
    // lets go. Ignored, like a finger, while the stick is hidden or disabled.
    void SetAxes(float h, float v);

    static void Describe(TypeInfo<Joystick>& t);

protected:
    void Update() override;
    // A hidden stick lets go: the aim must not keep turning behind a closed panel.
    void OnDisable() override;

private:
    Vector2 Axes() const;
    void Hold(Vector2 stick);
    void LetGo();
    // Where `at` puts the stick (the base's centre 0, its rim 1); none without a base.
    std::optional<Vector2> Deflection(Vector2 at) const;
    bool OnBase(Vector2 at) const;

    Vector2 stick_{0.f};
    bool dragging_ = false;
    bool pointerWasHeld_ = false;
    std::optional<uint64_t> touch_;  // the touch steering it through Follow
};

}  // namespace wt
