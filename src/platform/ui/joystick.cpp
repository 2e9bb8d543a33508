/*
 * Turns a pointer or a touch into a stick position and reports it as two axes. Update hands the
 * frame's contacts to Follow, while Drive takes samples from its caller; both measure the point
 * with Deflection and store it through Hold, which also moves the handle. dragging_ and touch_
 * record who has the stick: dragging_ alone means Drive's pointer, both together mean a touch, and
 * neither leaves it free. stick_ keeps the raw position, and Axes applies the dead zone and
 * snapping at each reading.
 */
#include "platform/ui/joystick.h"

#include "platform/input/input.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/reflection.h"
#include "platform/core/transform.h"
#include "platform/ui/canvas_rect.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace wt {
namespace {

float Sign(float v) { return v > 0 ? 1.f : v < 0 ? -1.f : 0.f; }

}  // namespace

Vector2 Joystick::Axes() const {
    const float reach = glm::length(stick_);
    // Past the dead zone the position is not rescaled: with deadZone 0.2, a push of 0.25 along x
    // reads 0.25 at once.
    if (reach == 0 || reach <= deadZone) return Vector2(0.f);
    Vector2 a = stick_;
    if (snapX || snapY) {
        // Eight sectors of 45 degrees, one centred on each axis direction.
        const float fromHorizontal = glm::degrees(std::atan2(std::fabs(a.y), std::fabs(a.x)));
        // With both axes snapped, (0.8, 0.2) lies about 14 degrees from the horizontal and reads
        // (1, 0); (0.6, 0.5), at about 40 degrees, passes both tests and reads (1, 1).
        if (snapX) a.x = fromHorizontal < 67.5f ? Sign(a.x) : 0.f;
        if (snapY) a.y = fromHorizontal > 22.5f ? Sign(a.y) : 0.f;
    }
    return a;
}

void Joystick::Hold(Vector2 stick) {
    const float reach = glm::length(stick);
    stick_ = reach > 1 ? stick / reach : stick;
    RectTransform* knob = handle.Get();
    // stick_ is already set here, so the axes work without a handle or a base rectangle.
    if (!knob) return;
    const auto base = LaidOutRect(*gameObject());
    if (!base) return;
    // On a 200x300 base with handleRange 0.5 the full travel is 50 pixels. Deflection divides by
    // the same length, so the two must change together.
    knob->anchoredPosition = stick_ * (std::min(base->size.x, base->size.y) * 0.5f * handleRange);
}

std::optional<Vector2> Joystick::Deflection(Vector2 at) const {
    const auto base = LaidOutRect(*gameObject());
    const float radius = base ? std::min(base->size.x, base->size.y) * 0.5f * handleRange : 0.f;
    // Written as a negated test so that a NaN radius is refused along with zero and negative ones,
    // before the division.
    if (!base || !(radius > 0)) return std::nullopt;
    return (at - base->centre()) / radius;
}

bool Joystick::OnBase(Vector2 at) const {
    const auto base = LaidOutRect(*gameObject());
    return base && base->Contains(at) && Deflection(at);
}

void Joystick::LetGo() {
    dragging_ = false;
    touch_.reset();
    Hold(Vector2(0.f));
}

void Joystick::Drive(Vector2 pointerPosition, bool pointerHeld) {
    // The press is noted before the early returns, so one that began while a finger had the stick,
    // or while it was disabled, does not count as new later.
    const bool pressStarted = pointerHeld && !pointerWasHeld_;
    pointerWasHeld_ = pointerHeld;
    if (touch_) return;  // a finger has it
    if (!pointerHeld) {
        if (dragging_) LetGo();
        return;
    }
    if (!isActiveAndEnabled()) return;
    // A press that began off the base belongs to something else, even once it slides over the stick.
    if (!dragging_) {
        if (!pressStarted || !OnBase(pointerPosition)) return;
        dragging_ = true;
    }
    if (auto d = Deflection(pointerPosition)) Hold(*d);
}

void Joystick::Follow(const std::vector<TouchPoint>& contacts) {
    if (dragging_ && !touch_) return;  // Drive's samples have it
    if (touch_) {
        auto mine =
            std::find_if(contacts.begin(), contacts.end(), [&](const TouchPoint& t) { return t.id == *touch_; });
        if (mine == contacts.end() || !mine->state.held()) {
            LetGo();
            return;
        }
        if (auto d = Deflection(mine->position)) Hold(*d);
        return;
    }
    if (!isActiveAndEnabled()) return;
    // A touch that went down and lifted within the same frame is no longer held and does not take
    // the stick.
    for (const TouchPoint& t : contacts)
        if (t.state.wentDown() && t.state.held() && OnBase(t.position)) {
            dragging_ = true;
            touch_ = t.id;
            if (auto d = Deflection(t.position)) Hold(*d);
            return;
        }
}

void Joystick::SetAxes(float h, float v) {
    if (!isActiveAndEnabled()) return;
    if (!std::isfinite(h) || !std::isfinite(v)) {
        Log::Warning("a joystick cannot be held at ({}, {}); it stays at ({}, {})", h, v, stick_.x, stick_.y);
        return;
    }
    Hold(Vector2(h, v));
}

// The fingers and the mouse drive the stick each frame; a stick held by a
// script stays where it was put until one of them takes it.
void Joystick::Update() { Follow(Input::contacts()); }

void Joystick::OnDisable() { LetGo(); }

void Joystick::Describe(TypeInfo<Joystick>& t) {
    t.Field("handle", &Joystick::handle)
        .Field("handleRange", &Joystick::handleRange)
        .Field("deadZone", &Joystick::deadZone)
        .Field("snapX", &Joystick::snapX)
        .Field("snapY", &Joystick::snapY);
}

}  // namespace wt
