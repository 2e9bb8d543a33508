/*
 * Finds an axis's index by name and eases a key-driven value towards its raw target without
 * overshooting.
 */
#include "platform/input/axes.h"

#include <algorithm>

namespace wt {

std::optional<size_t> AxisIndex(std::string_view name) {
    for (size_t i = 0; i < kAxes.size(); ++i)
        if (kAxes[i].name == name) return i;
    return std::nullopt;
}

void SmoothedAxis::Step(float raw, float unscaledDt) {
    raw_ = raw;
    if (raw != 0 && value_ != 0 && (raw > 0) != (value_ > 0)) value_ = 0;
    // With 0.1 s the step is 0.3; a negative time gives a step of 0.
    const float step = kUnitsPerSecond * std::max(0.f, unscaledDt);
    if (value_ < raw)
        value_ = std::min(raw, value_ + step);
    else if (value_ > raw)
        value_ = std::max(raw, value_ - step);
}

}  // namespace wt
