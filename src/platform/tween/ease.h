#pragma once
// Easing curves: each maps normalised time 0..1 to progress, starting
// exactly at 0 and ending exactly at 1 (the back, elastic and bounce curves
// overshoot in between).
#include <optional>
#include <string_view>

namespace wt {

enum class EaseType {
    Linear,
    EaseInQuad,
    EaseOutQuad,
    EaseInOutQuad,
    EaseInCubic,
    EaseOutCubic,
    EaseInOutCubic,
    EaseInQuart,
    EaseOutQuart,
    EaseInOutQuart,
    EaseInQuint,
    EaseOutQuint,
    EaseInOutQuint,
    EaseInSine,
    EaseOutSine,
    EaseInOutSine,
    EaseInExpo,
    EaseOutExpo,
    EaseInOutExpo,
    EaseInCirc,
    EaseOutCirc,
    EaseInOutCirc,
    EaseInBack,
    EaseOutBack,
    EaseInOutBack,
    EaseInElastic,
    EaseOutElastic,
    EaseInOutElastic,
    EaseInBounce,
    EaseOutBounce,
    EaseInOutBounce,
};

inline constexpr EaseType kAllEaseTypes[] = {
    EaseType::Linear,         EaseType::EaseInQuad,     EaseType::EaseOutQuad,     EaseType::EaseInOutQuad,
    EaseType::EaseInCubic,    EaseType::EaseOutCubic,   EaseType::EaseInOutCubic,  EaseType::EaseInQuart,
    EaseType::EaseOutQuart,   EaseType::EaseInOutQuart, EaseType::EaseInQuint,     EaseType::EaseOutQuint,
    EaseType::EaseInOutQuint, EaseType::EaseInSine,     EaseType::EaseOutSine,     EaseType::EaseInOutSine,
    EaseType::EaseInExpo,     EaseType::EaseOutExpo,    EaseType::EaseInOutExpo,   EaseType::EaseInCirc,
    EaseType::EaseOutCirc,    EaseType::EaseInOutCirc,  EaseType::EaseInBack,      EaseType::EaseOutBack,
    EaseType::EaseInOutBack,  EaseType::EaseInElastic,  EaseType::EaseOutElastic,  EaseType::EaseInOutElastic,
    EaseType::EaseInBounce,   EaseType::EaseOutBounce,  EaseType::EaseInOutBounce,
};

// Progress at normalised time t; t is clamped to 0..1.
float Ease(EaseType type, float t);

// "linear", "easeInOutSine", ... as data and logs spell them.
const char* EaseTypeName(EaseType type);
std::optional<EaseType> ParseEaseType(std::string_view name);

}  // namespace wt
