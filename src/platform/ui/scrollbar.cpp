/*
 * Keeps a scroll bar's position within 0..1 and on its steps. The setters and Awake store through
 * Constrain, and value() applies it again on reading, so a later change of numberOfSteps shows at
 * once.
 */
#include "platform/ui/scrollbar.h"

#include "platform/core/log.h"
#include "platform/core/reflection.h"

#include <algorithm>
#include <cmath>

namespace wt {

float Scrollbar::Constrain(float v) const {
    v = std::clamp(v, 0.f, 1.f);
    if (numberOfSteps > 1) {
        const float gaps = static_cast<float>(numberOfSteps - 1);
        // Five steps leave four gaps: 0.6 * 4 = 2.4 rounds to 2, giving 0.5.
        v = std::round(v * gaps) / gaps;
    }
    return v;
}

void Scrollbar::SetValue(float v) {
    const float before = value();
    SetValueWithoutNotify(v);
    // Constrained values are compared, so a move within the same step tells nobody.
    if (value() != before) onValueChanged.Invoke(value());
}

void Scrollbar::SetValueWithoutNotify(float v) {
    if (!std::isfinite(v)) {
        Log::Warning("a scroll bar's value cannot be {}; it stays {}", v, value());
        return;
    }
    value_ = Constrain(v);
}

void Scrollbar::Awake() { value_ = Constrain(std::isfinite(value_) ? value_ : 0.f); }

void Scrollbar::Describe(TypeInfo<Scrollbar>& t) {
    t.Base<Selectable>()
        .Field("value", &Scrollbar::value_)
        .Field("size", &Scrollbar::size)
        .Field("numberOfSteps", &Scrollbar::numberOfSteps)
        .Method("SetValue", &Scrollbar::SetValue);
}

}  // namespace wt
