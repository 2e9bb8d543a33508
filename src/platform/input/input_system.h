#pragma once
// Gathers device events between frames (from the window, or from the script
// driver in headless runs) and turns them into each frame's input state at
// the start of the frame.
#include "platform/core/engine_system.h"
#include "platform/core/math.h"
#include "platform/input/axes.h"
#include "platform/input/button_state.h"
#include "platform/input/keys.h"
#include "platform/input/touch_list.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace wt {

class InputSystem : public EngineSystem {
public:
    void PushKey(Key key, bool down);
    // Pointer position in canvas pixels, and whether its (first) button is down.
    // Ignored while a finger is the pointer.
    void PushPointer(float x, float y, bool buttonDown);
    // A finger on a touch screen, in canvas pixels. Every finger is a touch;
    // the first one down is also the pointer until it lifts, so that what
    // reads only the pointer works on a touch screen as with a mouse.
    void PushTouch(int64_t finger, float x, float y, TouchPhase phase);
    // Lets go of every finger and the mouse button, in order with the other
    // events, as cancels: they leave contacts() without an up edge, so that
    // a button they rested on is not pressed by it. For when the window loses
    // the player (focus, minimise, background) and the device stops telling
    // us about releases. Keys are the caller's to release: it knows which
    // ones the device holds, and a script's keys are the script's.
    void CancelPresses();

    void BeginFrame() override;

    const ButtonState& key(Key k) const { return keys_[static_cast<size_t>(k)]; }
    const ButtonState& pointerButton() const { return pointerButton_; }
    Vector2 pointerPosition() const { return pointerPosition_; }
    // The pointer is a copy of a finger (one of touches()), not the mouse.
    bool pointerIsTouch() const { return pointerIsTouch_; }
    // The mouse button was let go by CancelPresses and its up edge is not over yet.
    bool pointerCancelled() const { return pointerCancelled_; }
    const std::vector<TouchPoint>& touches() const { return touches_.touches(); }
    // A finger has been put on the screen since the start (the mouse never counts):
    // the player has a touch screen and uses it.
    bool touchSeen() const { return touchSeen_; }

    // By index into kAxes (see AxisIndex); an override wins over the keys.
    float Axis(size_t axis) const;
    float AxisRaw(size_t axis) const;
    // Scripts pin an axis to a value (clamped to -1..1); nullopt gives it back
    // to the keys. False, with an error logged, for a name that is no axis.
    bool SetAxisOverride(std::string_view name, std::optional<float> value);

private:
    struct Event {
        enum class Kind { Key, Pointer, Touch, CancelPresses } kind;
        Key key = Key::A;
        bool down = false;
        Vector2 position{0.f};
        int64_t finger = 0;
        TouchPhase phase = TouchPhase::Began;
    };

    void ApplyTouch(const Event& e);
    void ApplyCancelPresses();

    std::vector<Event> pending_;
    std::array<ButtonState, kKeyCount> keys_;
    ButtonState pointerButton_;
    Vector2 pointerPosition_{0.f};
    TouchList touches_;
    uint64_t pointerTouch_ = 0;      // the touch that is the pointer, while its finger is down
    bool pointerIsTouch_ = false;    // also through the frame that shows its lift
    bool pointerCancelled_ = false;  // until the frame after its up edge
    bool touchSeen_ = false;
    std::array<SmoothedAxis, kAxes.size()> axes_;
    std::array<std::optional<float>, kAxes.size()> overrides_;
};

}  // namespace wt
