/*
 * Turns an ease type and a time from 0 to 1 into progress, and converts ease types to and from the
 * names that data uses. Ease settles both ends itself and passes the times strictly between them
 * to Curve, which hands the usual shapes to GLM and the elastic and bounce ones to the two
 * functions here. The curves are worked out in double and narrowed to float at the end. Parsing
 * compares against the same names that EaseTypeName returns, so the two directions cannot drift
 * apart.
 */
#include "platform/tween/ease.h"

#include <glm/gtx/easing.hpp>

#include <cmath>
#include <numbers>

namespace wt {
namespace {

constexpr double kPi = std::numbers::pi;

// GLM draws the usual curves except for elastic and bounce, whose GLM
// forms are other curves (a faster elastic wave, lower bounces); those two
// stay as the game has always drawn them.
double BounceOut(double t) {
    // n is d squared, so the first parabola reaches 1 at t = 1/d. The three later arcs are the
    // same parabola moved to the middle of their stretch and raised until their edges are at 1 as
    // well; changing one constant alone would open a jump between arcs.
    constexpr double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    // This arc has its low point at 1.5/d. For t = 0.5, t becomes about -0.0455, the square term
    // 0.015625 and the result 0.765625.
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    // The last arc ends at t = 1, which is 0.125/d past its low point: that adds 0.015625 to
    // 0.984375 and lands on 1.
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

// A sine wave scaled by a power of two that grows towards the end, fades from the start, or does
// both around the middle. The quiet end misses its value slightly (EaseInElastic gives about
// -0.0005 at t = 0), so the exact ends depend on Ease.
double Elastic(EaseType type, double t) {
    // The sine repeats when 10 * t has grown by 3, a wave of 0.3 of the time, or when 20 * t has
    // grown by 4.5, a wave of 0.225.
    constexpr double wave = 2 * kPi / 3, waveInOut = 2 * kPi / 4.5;
    switch (type) {
        case EaseType::EaseInElastic:
            return -std::pow(2, 10 * t - 10) * std::sin((10 * t - 10.75) * wave);
        case EaseType::EaseOutElastic:
            return std::pow(2, -10 * t) * std::sin((10 * t - 0.75) * wave) + 1;
        // Curve sends three types here, so this one is EaseInOutElastic. At t = 0.5 the power is 1
        // and the sine -1 in both formulas, which gives 0.5 from either side.
        default:
            return t < 0.5 ? -(std::pow(2, 20 * t - 10) * std::sin((20 * t - 11.125) * waveInOut)) / 2
                           : std::pow(2, -20 * t + 10) * std::sin((20 * t - 11.125) * waveInOut) / 2 + 1;
    }
}

double Curve(EaseType type, double t) {
    switch (type) {
        case EaseType::Linear:
            return glm::linearInterpolation(t);
        case EaseType::EaseInQuad:
            return glm::quadraticEaseIn(t);
        case EaseType::EaseOutQuad:
            return glm::quadraticEaseOut(t);
        case EaseType::EaseInOutQuad:
            return glm::quadraticEaseInOut(t);
        case EaseType::EaseInCubic:
            return glm::cubicEaseIn(t);
        case EaseType::EaseOutCubic:
            return glm::cubicEaseOut(t);
        case EaseType::EaseInOutCubic:
            return glm::cubicEaseInOut(t);
        case EaseType::EaseInQuart:
            return glm::quarticEaseIn(t);
        case EaseType::EaseOutQuart:
            return glm::quarticEaseOut(t);
        case EaseType::EaseInOutQuart:
            return glm::quarticEaseInOut(t);
        case EaseType::EaseInQuint:
            return glm::quinticEaseIn(t);
        case EaseType::EaseOutQuint:
            return glm::quinticEaseOut(t);
        case EaseType::EaseInOutQuint:
            return glm::quinticEaseInOut(t);
        case EaseType::EaseInSine:
            return glm::sineEaseIn(t);
        case EaseType::EaseOutSine:
            return glm::sineEaseOut(t);
        case EaseType::EaseInOutSine:
            return glm::sineEaseInOut(t);
        case EaseType::EaseInExpo:
            return glm::exponentialEaseIn(t);
        case EaseType::EaseOutExpo:
            return glm::exponentialEaseOut(t);
        case EaseType::EaseInOutExpo:
            return glm::exponentialEaseInOut(t);
        case EaseType::EaseInCirc:
            return glm::circularEaseIn(t);
        case EaseType::EaseOutCirc:
            return glm::circularEaseOut(t);
        case EaseType::EaseInOutCirc:
            return glm::circularEaseInOut(t);
        case EaseType::EaseInBack:
            return glm::backEaseIn(t);
        case EaseType::EaseOutBack:
            return glm::backEaseOut(t);
        case EaseType::EaseInOutBack:
            return glm::backEaseInOut(t);
        case EaseType::EaseInElastic:
        case EaseType::EaseOutElastic:
        case EaseType::EaseInOutElastic:
            return Elastic(type, t);
        case EaseType::EaseInBounce:
            // Bounce out, reversed in both time and value.
            return 1 - BounceOut(1 - t);
        case EaseType::EaseOutBounce:
            return BounceOut(t);
        case EaseType::EaseInOutBounce:
            // Each half is a bounce at double speed and half height: t = 0.25 gives (1 - 0.765625)
            // / 2, about 0.117, and t = 0.75 gives about 0.883.
            return t < 0.5 ? (1 - BounceOut(1 - 2 * t)) / 2 : (1 + BounceOut(2 * t - 1)) / 2;
    }
    // A value outside the enumeration is drawn as linear.
    return t;
}

}  // namespace

// The first test is written as a negation so that a NaN time also gives 0 instead of reaching the
// curves.
float Ease(EaseType type, float t) {
    // The ends are exact so that a finished tween lands on its target.
    if (!(t > 0)) return 0.f;
    if (t >= 1) return 1.f;
    return static_cast<float>(Curve(type, t));
}

// The result is a string literal, so callers may keep the pointer. A new ease type needs a case
// here and in Curve, and an entry in kAllEaseTypes, or it cannot be found by name.
const char* EaseTypeName(EaseType type) {
    switch (type) {
        case EaseType::Linear:
            return "linear";
        case EaseType::EaseInQuad:
            return "easeInQuad";
        case EaseType::EaseOutQuad:
            return "easeOutQuad";
        case EaseType::EaseInOutQuad:
            return "easeInOutQuad";
        case EaseType::EaseInCubic:
            return "easeInCubic";
        case EaseType::EaseOutCubic:
            return "easeOutCubic";
        case EaseType::EaseInOutCubic:
            return "easeInOutCubic";
        case EaseType::EaseInQuart:
            return "easeInQuart";
        case EaseType::EaseOutQuart:
            return "easeOutQuart";
        case EaseType::EaseInOutQuart:
            return "easeInOutQuart";
        case EaseType::EaseInQuint:
            return "easeInQuint";
        case EaseType::EaseOutQuint:
            return "easeOutQuint";
        case EaseType::EaseInOutQuint:
            return "easeInOutQuint";
        case EaseType::EaseInSine:
            return "easeInSine";
        case EaseType::EaseOutSine:
            return "easeOutSine";
        case EaseType::EaseInOutSine:
            return "easeInOutSine";
        case EaseType::EaseInExpo:
            return "easeInExpo";
        case EaseType::EaseOutExpo:
            return "easeOutExpo";
        case EaseType::EaseInOutExpo:
            return "easeInOutExpo";
        case EaseType::EaseInCirc:
            return "easeInCirc";
        case EaseType::EaseOutCirc:
            return "easeOutCirc";
        case EaseType::EaseInOutCirc:
            return "easeInOutCirc";
        case EaseType::EaseInBack:
            return "easeInBack";
        case EaseType::EaseOutBack:
            return "easeOutBack";
        case EaseType::EaseInOutBack:
            return "easeInOutBack";
        case EaseType::EaseInElastic:
            return "easeInElastic";
        case EaseType::EaseOutElastic:
            return "easeOutElastic";
        case EaseType::EaseInOutElastic:
            return "easeInOutElastic";
        case EaseType::EaseInBounce:
            return "easeInBounce";
        case EaseType::EaseOutBounce:
            return "easeOutBounce";
        case EaseType::EaseInOutBounce:
            return "easeInOutBounce";
    }
    return "?";
}

// The match is exact and case-sensitive: "easeInQuad" is found, "EaseInQuad" gives nullopt.
std::optional<EaseType> ParseEaseType(std::string_view name) {
    for (EaseType e : kAllEaseTypes)
        if (name == EaseTypeName(e)) return e;
    return std::nullopt;
}

}  // namespace wt
