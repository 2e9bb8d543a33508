#pragma once
// The tweening facility: moves, scales, rotates and punches an object over
// time, described by named arguments:
//
//   Tween::RotateTo(*gameObject(), {{"z", 80.f}, {"time", 1.5f},
//                                   {"easetype", EaseType::EaseInOutSine},
//                                   {"oncomplete", "RotateBack"},
//                                   {"oncompletetarget", gameObject()}});
//
// Arguments (numbers may be int, float or double):
//   "x" "y" "z"        target of one axis (move: world position; scale: local
//                      scale; rotate: local Euler angle in degrees; punch:
//                      the amount on that axis); axes not given keep their value
//   "position"         move target as a Vector3 (world position)
//   "scale"            scale target as a Vector3
//   "rotation"         rotate target as a Vector3 of Euler degrees
//   "amount"           punch amount as a Vector3
//   "time"             duration in seconds; 1 s when neither it nor "speed" is given
//   "speed"            units (degrees for rotations) per second; takes the place of
//                      "time", the duration being the distance over the speed
//   "delay"            seconds before the tween begins
//   "easetype"         an EaseType or its name ("linear", "easeInOutSine", ...);
//                      EaseOutExpo when not given; punches have none
//   "looptype"         a LoopType or its name ("none", "loop", "pingPong")
//   "oncomplete"       method called by name through SendMessage when the tween ends
//   "oncompletetarget" the object whose components receive it; the tweened object
//                      when not given
//   "ignoretimescale"  true: runs on real time, also while the game is paused
// An unknown argument, a value of the wrong type or a negative time, delay or
// speed is logged as an error naming the operation, the object and the
// argument, and no tween starts.
//
// How tweens run:
// - Clock: game time, so every tween stands still while the time scale is 0
//   (the pause panel), like the timed sequences and delayed calls it runs
//   beside; "ignoretimescale" opts out.
// - Start values are read when the tween begins, that is after its delay:
//   whatever moved the object during the delay is where the tween starts.
// - Tweens advance in the Update phase of each frame. A tween of zero length
//   ends at the next frame, never inside the call that started it.
// - Loops: "loop" restarts from the start values at each end, "pingPong" runs
//   back and forth; neither ever completes (a zero length ends, loop or not).
//   The delay is waited once.
// - Completion: the last values are written exactly, the tween is removed, then
//   "oncomplete" is sent; a destroyed "oncompletetarget" receives nothing. Time
//   left over in the frame of completion is credited to a tween started on the
//   same object from that completion, so chains (there and back, over and
//   over) keep their period instead of losing part of a frame at every leg.
// - One tween per channel: a tween beginning on an object stops the one already
//   running there on the same channel (position; rotation; scale and punch
//   share the scale), without its completion. A stopped punch puts the scale
//   back where it was before the punch.
// - Reference frames: moves are in world position; scales and rotations are
//   local (relative to the parent), so a decoration swings and pulses with its
//   parent. Canvas elements (objects with a RectTransform) are placed by their
//   RectTransform: their world position is their pivot on the 1920x1080
//   reference canvas, in canvas pixels from its centre, x right and y up (so
//   x = 0, y = 0 is the middle of the screen); a move writes the
//   RectTransform's anchoredPosition and leaves z alone.
// - Angles: the start angle of each axis is read in (-180, 180] and the target
//   is taken as written, so the tween turns through target - start: a target
//   of 360 from 0 is one full turn (with "loop", a turn without end), a swing
//   from +80 to -80 goes back through 0, and from 170 a target of -170 is a
//   turn of -340, not of +20.
// - An object made inactive during a tween: its tweens pause (delays too) and
//   go on where they stopped when it is active again; the time it was
//   inactive does not count. A decoration starts its chain only once, when
//   its component starts, so pausing rather than dropping the tween is what
//   keeps it going after its menu panel is hidden and shown again.
// - Tweens live in a TweenRunner component on the tweened object, so they stop
//   with their object: destroying it ends them without any completion call.
#include "platform/core/math.h"
#include "platform/tween/ease.h"

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace wt {

class GameObject;

enum class LoopType { None, Loop, PingPong };
const char* LoopTypeName(LoopType type);
std::optional<LoopType> ParseLoopType(std::string_view name);

using TweenValue = std::variant<int, float, double, bool, Vector3, std::string, EaseType, LoopType, GameObject*>;

// Named arguments of one tween.
class TweenArgs {
public:
    TweenArgs() = default;
    TweenArgs(std::initializer_list<std::pair<const std::string, TweenValue>> items) : items_(items) {}
    TweenArgs& Set(const std::string& name, TweenValue value) {
        items_.insert_or_assign(name, std::move(value));
        return *this;
    }
    const std::map<std::string, TweenValue>& items() const { return items_; }

private:
    std::map<std::string, TweenValue> items_;
};

enum class TweenKind { Move, Scale, Rotate, PunchScale };
const char* TweenKindName(TweenKind kind);

struct Tween {
    // Each returns false (with the error logged) when the arguments are refused
    // or the object is being destroyed.
    static bool MoveTo(GameObject& target, const TweenArgs& args);
    static bool ScaleTo(GameObject& target, const TweenArgs& args);
    static bool RotateTo(GameObject& target, const TweenArgs& args);
    // Pushes the scale out by the amount and springs back to the scale it had
    // before, settling exactly on it at the end of "time".
    static bool PunchScale(GameObject& target, const TweenArgs& args);
    static bool Start(TweenKind kind, GameObject& target, const TweenArgs& args);

    // Stops every tween of the object, without completion calls.
    static void Stop(GameObject& target);
    // Tweens of the object, waiting or running.
    static int Count(const GameObject& target);

    // The position moves work in: the world position, or for a canvas element
    // its pivot on the reference canvas from the centre (see above).
    static Vector3 WorldPosition(const GameObject& go);
    static void SetWorldPosition(GameObject& go, const Vector3& position);

    static constexpr float kDefaultTime = 1.f;
    static constexpr EaseType kDefaultEase = EaseType::EaseOutExpo;
};

}  // namespace wt
