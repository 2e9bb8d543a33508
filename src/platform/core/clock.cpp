/*
 * Turns each frame's real duration into scaled game time and a count of fixed steps. A frame calls
 * BeginFrame once, BeginFixedStep before each step that is due, and EndFixedSteps after the last,
 * because the flag set in between switches what deltaTime and time read. The Time functions
 * forward to the current engine's clock, so they need a running engine.
 */
#include "platform/core/clock.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"

#include <algorithm>
#include <cmath>

namespace wt {
namespace {
// Tolerance for accumulated rounding, far below any frame's length.
constexpr double kEpsilon = 1e-7;
}  // namespace

int Clock::BeginFrame(double unscaledSeconds) {
    // Written as a negation so that NaN, which fails every comparison, becomes 0 along with
    // negative values.
    if (!(unscaledSeconds >= 0)) unscaledSeconds = 0;
    unscaledSeconds = std::min(unscaledSeconds, static_cast<double>(maximumDeltaTime_));
    ++frameCount_;
    unscaledDeltaTime_ = unscaledSeconds;
    unscaledTime_ += unscaledSeconds;
    deltaTime_ = unscaledSeconds * timeScale_;
    time_ += deltaTime_;
    accumulator_ += deltaTime_;
    int steps = 0;
    // What is left over carries into the next frame: at scale 1, a first frame of 0.05 s gives two
    // steps and keeps about 0.01, so a second one gives three.
    while (accumulator_ + kEpsilon >= kFixedDeltaTime) {
        accumulator_ -= kFixedDeltaTime;
        ++steps;
    }
    // The tolerance can grant a step slightly early and leave a tiny negative remainder.
    if (accumulator_ < 0) accumulator_ = 0;
    return steps;
}

void Clock::BeginFixedStep() {
    inFixedStep_ = true;
    fixedTime_ += kFixedDeltaTime;
}

void Clock::EndFixedSteps() { inFixedStep_ = false; }

void Clock::SetTimeScale(float scale) {
    // Negative, NaN and infinite scales all end up as 0, which stops game time.
    if (!(scale >= 0) || !std::isfinite(scale)) {
        Log::Warning("time scale {} is not valid; using 0", scale);
        scale = 0;
    }
    timeScale_ = scale;
}

float Time::deltaTime() { return Engine::Get().clock().deltaTime(); }
float Time::unscaledDeltaTime() { return Engine::Get().clock().unscaledDeltaTime(); }
float Time::time() { return Engine::Get().clock().time(); }
float Time::unscaledTime() { return Engine::Get().clock().unscaledTime(); }
float Time::timeScale() { return Engine::Get().clock().timeScale(); }
void Time::SetTimeScale(float scale) { Engine::Get().clock().SetTimeScale(scale); }
int64_t Time::frameCount() { return Engine::Get().clock().frameCount(); }

}  // namespace wt
