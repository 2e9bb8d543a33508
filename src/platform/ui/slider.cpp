/*
 * Keeps a slider's value within its limits and tells listeners when it changes. value_ holds what
 * was last stored, and value() passes it through Constrain at each reading, so changed limits take
 * effect without a new write. SetValue stores through SetValueWithoutNotify and compares the
 * readings before and after.
 */
#include "platform/ui/slider.h"

#include "platform/core/log.h"
#include "platform/core/reflection.h"

#include <algorithm>
#include <cmath>

namespace wt {

float Slider::Constrain(float v) const {
    // Limits written the wrong way round still make a range.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) {
        // The nearest whole number that is still within the limits, if there is one.
        const float r = std::round(v);
        // With limits 0.6 to 2.7, a value of 2.7 rounds to 3, which is outside, so it becomes 2.
        // Limits 0.2 to 0.8 hold no whole number, and the value keeps its fraction.
        if (r >= lo && r <= hi)
            v = r;
        else if (std::ceil(lo) <= hi)
            v = r < lo ? std::ceil(lo) : std::floor(hi);
    }
    return v;
}

void Slider::SetValue(float v) {
    const float before = value();
    SetValueWithoutNotify(v);
    if (value() != before) onValueChanged.Invoke(value());
}

void Slider::SetValueWithoutNotify(float v) {
    if (!std::isfinite(v)) {
        Log::Warning("a slider's value cannot be {}; it stays {}", v, value());
        return;
    }
    value_ = Constrain(v);
}

float Slider::normalizedValue() const {
    const float span = maxValue - minValue;
    // Limits the wrong way round still work: from 10 to 0, a value of 2.5 gives -7.5 / -10 = 0.75.
    return span == 0 ? 0.f : (value() - minValue) / span;
}

void Slider::Awake() { value_ = Constrain(std::isfinite(value_) ? value_ : minValue); }

void Slider::Describe(TypeInfo<Slider>& t) {
    t.Base<Selectable>()
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value_)
        .Method("SetValue", &Slider::SetValue);
}

}  // namespace wt
