#pragma once
// Holds and runs the tweens of the object it sits on; added by the Tween
// functions, never by hand. Living on the object is what makes its tweens
// pause while the object is inactive and end with it.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/tween/tween.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wt {

// One tween as its arguments gave it, and how far it has run.
struct TweenState {
    TweenKind kind = TweenKind::Move;
    std::array<std::optional<float>, 3> to;  // target per axis; empty keeps the start value
    Vector3 amount{0.f};                     // punch
    std::optional<float> time;
    std::optional<float> speed;
    float delay = 0;
    EaseType ease = Tween::kDefaultEase;
    LoopType loop = LoopType::None;
    std::string oncomplete;
    std::optional<Ref<GameObject>> oncompletetarget;
    bool ignoreTimeScale = false;

    // Filled in as it runs.
    bool begun = false;
    bool dead = false;
    double delayLeft = 0;
    double elapsed = 0;
    double duration = 0;
    std::optional<double> last;  // clock reading of the last advance; empty until the next frame's
    Vector3 from{0.f};
    Vector3 end{0.f};
};

class TweenRunner : public Component {
public:
    void Add(TweenState tween);
    void StopAll();
    int Count() const;

    // The channel's current value as the tween sees it.
    static Vector3 Read(const GameObject& go, TweenKind kind);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Begin(TweenState& t);
    // Advances by dt seconds; true when the tween has just ended.
    bool Advance(TweenState& t, double dt);
    void Apply(const TweenState& t, float progress);
    void Finish(TweenState& t);
    void Compact();

    std::vector<TweenState> tweens_;
    bool updating_ = false;
    double chainCredit_ = 0;  // left over from the completion being sent
};

// Where the scale of a punch is at normalised time t: 0 at both ends, 1 at its
// first peak, then ringing out quickly.
float PunchCurve(float t);

}  // namespace wt
