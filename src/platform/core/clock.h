#pragma once
// The game clock. Game time is scaled by timeScale; at 0 it stands still and
// no physics step runs. Within a frame every read gives the same values.
#include <cstdint>

namespace wt {

class Clock {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr float kDefaultMaximumDeltaTime = 1.f / 3.f;

    // Advances to a new frame whose real duration was `unscaledSeconds`
    // (capped at maximumDeltaTime). Returns how many fixed steps are due.
    int BeginFrame(double unscaledSeconds);
    // While fixed steps run, deltaTime and time read the fixed step's values.
    void BeginFixedStep();
    void EndFixedSteps();

    float deltaTime() const { return inFixedStep_ ? kFixedDeltaTime : static_cast<float>(deltaTime_); }
    float unscaledDeltaTime() const { return static_cast<float>(unscaledDeltaTime_); }
    float time() const { return static_cast<float>(timePrecise()); }
    double timePrecise() const { return inFixedStep_ ? fixedTime_ : time_; }
    float unscaledTime() const { return static_cast<float>(unscaledTime_); }
    double unscaledTimePrecise() const { return unscaledTime_; }
    float fixedTime() const { return static_cast<float>(fixedTime_); }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale);
    int64_t frameCount() const { return frameCount_; }
    float maximumDeltaTime() const { return maximumDeltaTime_; }
    void SetMaximumDeltaTime(float seconds) { maximumDeltaTime_ = seconds; }
    bool inFixedStep() const { return inFixedStep_; }

private:
    double deltaTime_ = 0;
    double unscaledDeltaTime_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    double fixedTime_ = 0;
    double accumulator_ = 0;
    float timeScale_ = 1;
    float maximumDeltaTime_ = kDefaultMaximumDeltaTime;
    int64_t frameCount_ = 0;
    bool inFixedStep_ = false;
};

// The running engine's clock, for game code.
struct Time {
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float fixedDeltaTime() { return Clock::kFixedDeltaTime; }
    static float timeScale();
    static void SetTimeScale(float scale);
    static int64_t frameCount();
};

}  // namespace wt
