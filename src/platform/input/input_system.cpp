/*
 * Queues device events as they arrive and replays them in that order when BeginFrame runs. Old
 * edges are cleared first, then the events change keys, touches and the pointer, and last the axes
 * step from the resulting key states. One finger at a time may drive the pointer, and mouse events
 * are dropped while it does. Axis overrides bypass the queue and take effect at once.
 */
#include "platform/input/input_system.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"

#include <algorithm>
#include <cmath>

namespace wt {

void InputSystem::PushKey(Key key, bool down) {
    pending_.push_back({.kind = Event::Kind::Key, .key = key, .down = down});
}

void InputSystem::PushPointer(float x, float y, bool buttonDown) {
    pending_.push_back({.kind = Event::Kind::Pointer, .down = buttonDown, .position = {x, y}});
}

void InputSystem::PushTouch(int64_t finger, float x, float y, TouchPhase phase) {
    pending_.push_back({.kind = Event::Kind::Touch, .position = {x, y}, .finger = finger, .phase = phase});
}

void InputSystem::CancelPresses() { pending_.push_back({.kind = Event::Kind::CancelPresses}); }

void InputSystem::ApplyCancelPresses() {
    touches_.CancelAll();
    pointerTouch_ = 0;
    if (pointerButton_.held()) {
        // For a press made this same frame, Apply delays the release, so the cancelled flag has to
        // outlast this frame.
        pointerButton_.Apply(false);
        pointerCancelled_ = true;
    }
}

void InputSystem::ApplyTouch(const Event& e) {
    // Read before the list changes: after an Ended event the finger is no longer live and its id
    // could not be found.
    const TouchPoint* before = touches_.Live(e.finger);
    const uint64_t id = before ? before->id : 0;
    touches_.Apply(e.finger, e.position, e.phase);
    if (e.phase == TouchPhase::Began) touchSeen_ = true;
    if (id == 0) {
        const TouchPoint* began = touches_.Live(e.finger);
        // Either the event was a move or lift of a finger that is not down, or another finger is
        // already the pointer.
        if (!began || pointerTouch_ != 0) return;
        pointerTouch_ = began->id;
        pointerIsTouch_ = true;
    } else if (id != pointerTouch_) {
        return;
    }
    pointerPosition_ = e.position;
    pointerButton_.Apply(e.phase != TouchPhase::Ended);
    if (e.phase == TouchPhase::Ended) pointerTouch_ = 0;
}

void InputSystem::BeginFrame() {
    for (auto& k : keys_) k.BeginFrame();
    pointerButton_.BeginFrame();
    // Runs after the button's old edges are cleared and before new events. A finger lifted in
    // frame 5 shows its up edge there, so the flags last through frame 5 and drop in frame 6.
    if (pointerTouch_ == 0 && !pointerButton_.held() && !pointerButton_.wentUp())
        pointerIsTouch_ = pointerCancelled_ = false;
    touches_.BeginFrame();
    for (const Event& e : pending_) {
        if (e.kind == Event::Kind::Key) {
            keys_[static_cast<size_t>(e.key)].Apply(e.down);
        } else if (e.kind == Event::Kind::Touch) {
            ApplyTouch(e);
        } else if (e.kind == Event::Kind::CancelPresses) {
            ApplyCancelPresses();
        } else if (pointerTouch_ == 0) {
            pointerPosition_ = e.position;
            pointerButton_.Apply(e.down);
            pointerIsTouch_ = false;
            if (e.down) pointerCancelled_ = false;  // a new press is seen as usual
        }
    }
    pending_.clear();

    Engine* engine = Engine::Current();
    const float dt = engine ? engine->clock().unscaledDeltaTime() : 0.f;
    for (size_t i = 0; i < kAxes.size(); ++i) {
        auto anyHeld = [&](const std::array<Key, 2>& ks) {
            return std::any_of(ks.begin(), ks.end(), [&](Key k) { return key(k).held(); });
        };
        // Opposite keys held together give 1 - 1 = 0, and two keys for the same direction still
        // count as 1.
        const float raw = (anyHeld(kAxes[i].positive) ? 1.f : 0.f) - (anyHeld(kAxes[i].negative) ? 1.f : 0.f);
        axes_[i].Step(raw, dt);
    }
}

float InputSystem::Axis(size_t axis) const {
    if (axis >= kAxes.size()) return 0;
    return overrides_[axis] ? *overrides_[axis] : axes_[axis].value();
}

float InputSystem::AxisRaw(size_t axis) const {
    if (axis >= kAxes.size()) return 0;
    return overrides_[axis] ? *overrides_[axis] : axes_[axis].raw();
}

bool InputSystem::SetAxisOverride(std::string_view name, std::optional<float> value) {
    const auto axis = AxisIndex(name);
    if (!axis) {
        Log::Error("unknown input axis \"{}\" (the axes are Horizontal and Vertical)", name);
        return false;
    }
    // Tested before the clamp, which would let a NaN through.
    if (value && !std::isfinite(*value)) {
        Log::Error("input axis {} cannot be set to {}", name, *value);
        return false;
    }
    // A value of 2.5 is stored as 1. The keys keep stepping the axis underneath, so clearing the
    // override returns to their current value.
    overrides_[*axis] = value ? std::optional<float>(std::clamp(*value, -1.f, 1.f)) : std::nullopt;
    return true;
}

}  // namespace wt
