/*
 * Computes easing curves and translates between curve types and their text names. Ease settles
 * both ends itself and passes the times strictly between 0 and 1 to Curve, which picks a formula
 * by type. The power and bounce families share helpers. In general an "out" curve is its "in"
 * curve turned around, and an "in-out" curve joins a half-size copy of each at t = 0.5. Nothing
 * here keeps state.
 */
#include "platform/tween/ease.h"

#include <cmath>
#include <numbers>

namespace wt {
namespace {

constexpr double kPi = std::numbers::pi;

// Four parabolas of equal steepness, each shifted to its own low point. Since n equals d squared,
// the first reaches exactly 1 at t = 1/d, and the added constants make the others start and end at
// 1 too. Changing one number alone would break the joins.
double BounceOut(double t) {
    constexpr double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        // Centres the second arc on its low point. For t = 0.5 the shifted time is about -0.0455,
        // giving 0.015625 + 0.75 = 0.765625.
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

// Power curves: in is t^p, out mirrors it, in-out joins the two halves.
double PowIn(double t, int p) { return std::pow(t, p); }
double PowOut(double t, int p) { return 1 - std::pow(1 - t, p); }
// The factor 2^(p-1) makes both halves meet at 0.5. For p = 3, t = 0.5 gives 4 * 0.125 = 0.5, t =
// 0.25 gives 0.0625 and t = 0.75 gives 0.9375.
double PowInOut(double t, int p) {
    return t < 0.5 ? std::pow(2, p - 1) * std::pow(t, p) : 1 - std::pow(-2 * t + 2, p) / 2;
}

// Expects t strictly between 0 and 1, as Ease ensures; some formulas miss the exact end values.
double Curve(EaseType type, double t) {
    // The first constant makes the curve dip to about -0.1 before it rises. The in-out form is
    // drawn at half height, and the factor 1.525 brings its dip back to about the same depth.
    constexpr double back = 1.70158, backInOut = back * 1.525;
    // These turn scaled time into a sine angle: one swing lasts 0.3 of the duration, or 0.225 for
    // the in-out form.
    constexpr double elastic = 2 * kPi / 3, elasticInOut = 2 * kPi / 4.5;
    switch (type) {
        case EaseType::Linear: return t;
        case EaseType::EaseInQuad: return PowIn(t, 2);
        case EaseType::EaseOutQuad: return PowOut(t, 2);
        case EaseType::EaseInOutQuad: return PowInOut(t, 2);
        case EaseType::EaseInCubic: return PowIn(t, 3);
        case EaseType::EaseOutCubic: return PowOut(t, 3);
        case EaseType::EaseInOutCubic: return PowInOut(t, 3);
        case EaseType::EaseInQuart: return PowIn(t, 4);
        case EaseType::EaseOutQuart: return PowOut(t, 4);
        case EaseType::EaseInOutQuart: return PowInOut(t, 4);
        case EaseType::EaseInQuint: return PowIn(t, 5);
        case EaseType::EaseOutQuint: return PowOut(t, 5);
        case EaseType::EaseInOutQuint: return PowInOut(t, 5);
        case EaseType::EaseInSine: return 1 - std::cos(t * kPi / 2);
        case EaseType::EaseOutSine: return std::sin(t * kPi / 2);
        case EaseType::EaseInOutSine: return (1 - std::cos(kPi * t)) / 2;
        // Near t = 0 this approaches 2^-10, about 0.001, rather than 0, so the exact start comes
        // from Ease.
        case EaseType::EaseInExpo: return std::pow(2, 10 * t - 10);
        case EaseType::EaseOutExpo: return 1 - std::pow(2, -10 * t);
        case EaseType::EaseInOutExpo:
            return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
        // A quarter circle: t = 0.6 gives 1 - 0.8 = 0.2.
        case EaseType::EaseInCirc: return 1 - std::sqrt(1 - t * t);
        case EaseType::EaseOutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case EaseType::EaseInOutCirc:
            return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                           : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        case EaseType::EaseInBack: return (back + 1) * t * t * t - back * t * t;
        case EaseType::EaseOutBack: {
            const double u = t - 1;
            return 1 + (back + 1) * u * u * u + back * u * u;
        }
        case EaseType::EaseInOutBack: {
            // Time is doubled so that each half spans one unit; the second half works with u - 2,
            // which runs from -1 to 0.
            const double u = 2 * t;
            return t < 0.5 ? u * u * ((backInOut + 1) * u - backInOut) / 2
                           : ((u - 2) * (u - 2) * ((backInOut + 1) * (u - 2) + backInOut) + 2) / 2;
        }
        // The offset 10.75 puts the sine at -1 when t is 1, so the curve ends on its target while
        // the swings grow towards it.
        case EaseType::EaseInElastic: return -std::pow(2, 10 * t - 10) * std::sin((10 * t - 10.75) * elastic);
        case EaseType::EaseOutElastic: return std::pow(2, -10 * t) * std::sin((10 * t - 0.75) * elastic) + 1;
        // At t = 0.5 the sine is -1 and the power is 1, so both branches give 0.5 and join without
        // a jump.
        case EaseType::EaseInOutElastic:
            return t < 0.5 ? -(std::pow(2, 20 * t - 10) * std::sin((20 * t - 11.125) * elasticInOut)) / 2
                           : std::pow(2, -20 * t + 10) * std::sin((20 * t - 11.125) * elasticInOut) / 2 + 1;
        case EaseType::EaseInBounce: return 1 - BounceOut(1 - t);
        case EaseType::EaseOutBounce: return BounceOut(t);
        // At t = 0.25 this is (1 - 0.765625) / 2, about 0.117.
        case EaseType::EaseInOutBounce:
            return t < 0.5 ? (1 - BounceOut(1 - 2 * t)) / 2 : (1 + BounceOut(2 * t - 1)) / 2;
    }
    // Reached for a value outside the enum, which then behaves as linear.
    return t;
}

}  // namespace

// The first test is negated so that NaN gives 0 as well.
float Ease(EaseType type, float t) {
    // The ends are exact so that a finished tween lands on its target.
    if (!(t > 0)) return 0.f;
    if (t >= 1) return 1.f;
    return static_cast<float>(Curve(type, t));
}

const char* EaseTypeName(EaseType type) {
    switch (type) {
        case EaseType::Linear: return "linear";
        case EaseType::EaseInQuad: return "easeInQuad";
        case EaseType::EaseOutQuad: return "easeOutQuad";
        case EaseType::EaseInOutQuad: return "easeInOutQuad";
        case EaseType::EaseInCubic: return "easeInCubic";
        case EaseType::EaseOutCubic: return "easeOutCubic";
        case EaseType::EaseInOutCubic: return "easeInOutCubic";
        case EaseType::EaseInQuart: return "easeInQuart";
        case EaseType::EaseOutQuart: return "easeOutQuart";
        case EaseType::EaseInOutQuart: return "easeInOutQuart";
        case EaseType::EaseInQuint: return "easeInQuint";
        case EaseType::EaseOutQuint: return "easeOutQuint";
        case EaseType::EaseInOutQuint: return "easeInOutQuint";
        case EaseType::EaseInSine: return "easeInSine";
        case EaseType::EaseOutSine: return "easeOutSine";
        case EaseType::EaseInOutSine: return "easeInOutSine";
        case EaseType::EaseInExpo: return "easeInExpo";
        case EaseType::EaseOutExpo: return "easeOutExpo";
        case EaseType::EaseInOutExpo: return "easeInOutExpo";
        case EaseType::EaseInCirc: return "easeInCirc";
        case EaseType::EaseOutCirc: return "easeOutCirc";
        case EaseType::EaseInOutCirc: return "easeInOutCirc";
        case EaseType::EaseInBack: return "easeInBack";
        case EaseType::EaseOutBack: return "easeOutBack";
        case EaseType::EaseInOutBack: return "easeInOutBack";
        case EaseType::EaseInElastic: return "easeInElastic";
        case EaseType::EaseOutElastic: return "easeOutElastic";
        case EaseType::EaseInOutElastic: return "easeInOutElastic";
        case EaseType::EaseInBounce: return "easeInBounce";
        case EaseType::EaseOutBounce: return "easeOutBounce";
        case EaseType::EaseInOutBounce: return "easeInOutBounce";
    }
    return "?";
}

// Matching is exact and case-sensitive. The spellings come from EaseTypeName, so a new type needs
// an entry there and in kAllEaseTypes before it can be parsed.
std::optional<EaseType> ParseEaseType(std::string_view name) {
    for (EaseType e : kAllEaseTypes)
        if (name == EaseTypeName(e)) return e;
    return std::nullopt;
}

}  // namespace wt
