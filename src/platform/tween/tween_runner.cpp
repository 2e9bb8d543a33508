/*
 * Keeps the tweens of one object and moves them on each frame. Add stamps a tween with the clock
 * and begins it if no delay is left; Update measures the time since each tween's last reading,
 * Advance turns it into progress for Apply to write, and Finish sends the completion call. Ended
 * or stopped tweens are first marked dead and later erased by Compact, which waits until Update
 * has left its loop. During a completion call, chainCredit_ carries leftover time from Finish to
 * Add.
 */
#include "platform/tween/tween_runner.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wt {
namespace {

// Well below a frame: rounding in summed frame times must not cost a frame.
constexpr double kEpsilon = 1e-6;

// The clock reading tweens count from; none during a fixed step, whose time
// lags the frame's, so that a tween started there counts from its frame.
std::optional<double> Now(bool unscaled) {
    const Clock& c = Engine::Get().clock();
    if (c.inFixedStep()) return std::nullopt;
    return unscaled ? c.unscaledTimePrecise() : c.timePrecise();
}

// Angles as read back from a rotation, in (-180, 180].
float Signed(float degrees) {
    // fmod keeps the sign, leaving a value between -360 and 360, so one correction is enough: 350
    // becomes -10, and -180 becomes 180.
    float r = std::fmod(degrees, 360.f);
    if (r > 180.f) r -= 360.f;
    if (r <= -180.f) r += 360.f;
    return r;
}

bool SameChannel(TweenKind a, TweenKind b) {
    auto channel = [](TweenKind k) { return k == TweenKind::PunchScale ? TweenKind::Scale : k; };
    return channel(a) == channel(b);
}

// One and a half sine waves under a fourth-power decay: out, in, and out again more weakly,
// crossing zero at t = 1/3 and 2/3.
float RawPunch(float t) {
    const float decay = 1.f - t;
    return decay * decay * decay * decay * std::sin(3.f * std::numbers::pi_v<float> * t);
}

// Finds the highest point by sampling, once, on the first call. It is about 0.54, near t = 0.12.
float PunchPeak() {
    static const float peak = [] {
        float best = 0;
        for (int i = 1; i < 4000; ++i) best = std::max(best, RawPunch(static_cast<float>(i) / 4000.f));
        return best;
    }();
    return peak;
}

}  // namespace

// Dividing by the peak makes the amount the largest push: scale 1 with amount 0.2 reaches about
// 1.2. Both ends give exactly 0, so a finished punch leaves the start scale.
float PunchCurve(float t) {
    if (!(t > 0) || t >= 1) return 0.f;
    return RawPunch(t) / PunchPeak();
}

Vector3 TweenRunner::Read(const GameObject& go, TweenKind kind) {
    const Transform& tr = *go.transform();
    switch (kind) {
        case TweenKind::Move:
            return Tween::WorldPosition(go);
        case TweenKind::Rotate: {
            const Vector3 e = tr.localEulerAngles();
            return {Signed(e.x), Signed(e.y), Signed(e.z)};
        }
        case TweenKind::Scale:
        case TweenKind::PunchScale:
            return tr.localScale;
    }
    return Vector3(0.f);
}

void TweenRunner::Add(TweenState tween) {
    tween.last = Now(tween.ignoreTimeScale);
    tween.delayLeft = tween.delay;
    // A tween started from a completion picks up where that one's frame left off.
    if (chainCredit_ > 0) {
        // The credit pays off the delay first and the rest counts as running time: 0.010 s of
        // credit against a delay of 0.004 s leaves no delay and 0.006 s elapsed.
        const double fromDelay = std::min(tween.delayLeft, chainCredit_);
        tween.delayLeft -= fromDelay;
        tween.elapsed = chainCredit_ - fromDelay;
    }
    // Begin runs before the tween joins the list, so it meets just the older ones. No progress is
    // written until Update.
    if (tween.delayLeft <= kEpsilon) {
        tween.delayLeft = 0;
        Begin(tween);
    }
    tweens_.push_back(std::move(tween));
}

// A begun punch gets its start scale back; other kinds leave the object where it is. During Update
// the entries are marked and stay in the list until the pass ends.
void TweenRunner::StopAll() {
    for (TweenState& t : tweens_) {
        if (t.dead) continue;
        if (t.begun && t.kind == TweenKind::PunchScale) transform()->localScale = t.from;
        t.dead = true;
    }
    Compact();
}

int TweenRunner::Count() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const TweenState& t) { return !t.dead; }));
}

void TweenRunner::OnEnable() {
    // Time spent inactive does not count.
    for (TweenState& t : tweens_) t.last = Now(t.ignoreTimeScale);
}

void TweenRunner::Update() {
    // A completion call may destroy this component, so the loop and the code after it check self
    // before touching members.
    const Ref<TweenRunner> self(this);
    updating_ = true;
    // Tweens started during this pass (by completions) run from the next frame.
    const size_t count = tweens_.size();
    // Goes by index because a completion can append to tweens_ during the loop.
    for (size_t i = 0; i < count && self; ++i) {
        // An earlier tween in this pass may have stopped this one.
        if (tweens_[i].dead) continue;
        const std::optional<double> now = Now(tweens_[i].ignoreTimeScale);
        double dt = 0;
        // Without both readings no time passes; the next frame then counts from the reading stored
        // below.
        if (now && tweens_[i].last) dt = std::max(0.0, *now - *tweens_[i].last);
        tweens_[i].last = now;
        if (Advance(tweens_[i], dt)) Finish(tweens_[i]);
    }
    if (!self) return;
    updating_ = false;
    Compact();
}

void TweenRunner::Begin(TweenState& t) {
    // Tweens still waiting out their delay are left alone; they take over the channel when they
    // begin themselves.
    for (TweenState& other : tweens_) {
        if (&other == &t || other.dead || !other.begun || !SameChannel(other.kind, t.kind)) continue;
        if (other.kind == TweenKind::PunchScale) transform()->localScale = other.from;
        other.dead = true;
    }
    t.begun = true;
    // Must come after the loop, which may have put a punched scale back; otherwise the swollen
    // scale would become the new start.
    t.from = Read(*gameObject(), t.kind);
    t.end = t.from;
    if (t.kind != TweenKind::PunchScale)
        for (int axis = 0; axis < 3; ++axis)
            if (t.to[axis]) t.end[axis] = *t.to[axis];
    // Speed wins over time. The distance is taken over the three axes together: 300 units at speed
    // 150 last 2 s, and an object already at its target gets a zero length.
    if (t.speed)
        t.duration = glm::length(t.end - t.from) / *t.speed;
    else
        t.duration = t.time.value_or(Tween::kDefaultTime);
}

// Returns true when the tween has ended, and the caller must then pass it to Finish.
bool TweenRunner::Advance(TweenState& t, double dt) {
    if (!t.begun) {
        t.delayLeft -= dt;
        if (t.delayLeft > kEpsilon) return false;
        // Time beyond the delay goes to the tween: 0.005 s left and a step of 0.016 s start it at
        // 0.011 s.
        dt = std::max(0.0, -t.delayLeft);
        t.delayLeft = 0;
        Begin(t);
    }
    t.elapsed += dt;
    // Without a length there is nothing to repeat: it ends, loop or not.
    if (t.duration <= kEpsilon) {
        Apply(t, 1.f);
        return true;
    }
    switch (t.loop) {
        case LoopType::None:
            if (t.elapsed + kEpsilon >= t.duration) {
                Apply(t, 1.f);
                return true;
            }
            Apply(t, static_cast<float>(t.elapsed / t.duration));
            return false;
        case LoopType::Loop:
            // Wrapping keeps the excess, so a 1 s loop at 1.01 s goes on from 0.01 s and holds its
            // period.
            if (t.elapsed + kEpsilon >= t.duration)
                t.elapsed = std::max(0.0, std::fmod(t.elapsed + kEpsilon, t.duration) - kEpsilon);
            Apply(t, static_cast<float>(t.elapsed / t.duration));
            return false;
        case LoopType::PingPong: {
            const double period = 2 * t.duration;
            if (t.elapsed + kEpsilon >= period)
                t.elapsed = std::max(0.0, std::fmod(t.elapsed + kEpsilon, period) - kEpsilon);
            // The second half runs progress backwards along the same curve: with a duration of 1
            // s, 1.25 s gives 0.75.
            const double p = t.elapsed <= t.duration ? t.elapsed / t.duration : 2 - t.elapsed / t.duration;
            Apply(t, static_cast<float>(p));
            return false;
        }
    }
    return false;
}

void TweenRunner::Apply(const TweenState& t, float progress) {
    Transform& tr = *transform();
    if (t.kind == TweenKind::PunchScale) {
        tr.localScale = t.from + t.amount * PunchCurve(progress);
        return;
    }
    const float e = Ease(t.ease, progress);
    // Written so that e = 1 gives the target exactly.
    const Vector3 v = t.from * (1.f - e) + t.end * e;
    switch (t.kind) {
        case TweenKind::Move:
            Tween::SetWorldPosition(*gameObject(), v);
            break;
        case TweenKind::Scale:
            tr.localScale = v;
            break;
        case TweenKind::Rotate:
            tr.SetLocalEulerAngles(v);
            break;
        case TweenKind::PunchScale:
            break;
    }
}

void TweenRunner::Finish(TweenState& t) {
    // Marked first, so that a tween started or a Stop made by the completion call treats this one
    // as over.
    t.dead = true;
    if (t.oncomplete.empty()) return;
    // With no target given the tweened object receives the call; a given target that no longer
    // exists yields null.
    GameObject* receiver = t.oncompletetarget ? t.oncompletetarget->Get() : gameObject();
    if (!receiver) {
        Log::Debug("tween on {}: the receiver of {} is gone", gameObject()->Path(), t.oncomplete);
        return;
    }
    // Copied because the call may add tweens, which can move the entry t refers to.
    const std::string method = t.oncomplete;
    chainCredit_ = std::max(0.0, t.elapsed - t.duration);
    receiver->SendMessage(method);
    chainCredit_ = 0;
}

// Does nothing during Update, whose loop relies on indices staying put; Update calls it again once
// the flag is down.
void TweenRunner::Compact() {
    if (updating_) return;
    std::erase_if(tweens_, [](const TweenState& t) { return t.dead; });
}

}  // namespace wt
