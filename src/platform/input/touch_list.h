#pragma once
// Every finger on the screen, as a frame sees it. Each press gets a number
// of its own that is never handed out again, so a finger id the device
// reuses after a lift comes back as a new touch, and a control that follows
// one touch is never taken over by the next press.
#include "platform/core/math.h"
#include "platform/input/button_state.h"

#include <cstdint>
#include <vector>

namespace wt {

enum class TouchPhase { Began, Moved, Ended };

struct TouchPoint {
    uint64_t id = 0;        // 0 is never a finger's (the mouse uses it beside the touches)
    Vector2 position{0.f};  // canvas pixels
    ButtonState state;      // held while down; down and up edges of this frame
};

class TouchList {
public:
    // Start of a frame: touches that went up last frame are gone.
    void BeginFrame();
    // A device event for `finger`, applied in arrival order. A move or a
    // lift of a finger that is not down is ignored; a second press of a
    // finger that is down only moves it.
    void Apply(int64_t finger, Vector2 position, TouchPhase phase);
    // Every touch is gone at once, without an up edge: a cancel, as when the
    // app loses the screen. What followed a touch lets go of it; nothing
    // reads it as a tap. Later events of those fingers are ignored.
    void CancelAll();

    // In the order they were pressed.
    const std::vector<TouchPoint>& touches() const { return touches_; }
    // The touch pressed by `finger` that is still down, or null.
    const TouchPoint* Live(int64_t finger) const;

private:
    static constexpr size_t kNone = static_cast<size_t>(-1);
    size_t LiveIndex(int64_t finger) const;

    std::vector<TouchPoint> touches_;
    std::vector<int64_t> fingers_;  // beside touches_; the device's id
    std::vector<bool> lifted_;      // beside touches_; its finger has gone up
    uint64_t nextId_ = 1;
};

}  // namespace wt
