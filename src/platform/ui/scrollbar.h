#pragma once
// A scroll bar: a handle of a given size along a track, its position 0..1,
// optionally in steps (the dashboard's gear lever is one).
#include "platform/ui/selectable.h"
#include "platform/ui/value_changed_event.h"

namespace wt {

class Scrollbar : public Selectable {
public:
    // The handle's share of the track, 0..1.
    float size = 0.2f;
    // 0 or 1 for a continuous bar; otherwise the value stops at that many evenly spaced places.
    int numberOfSteps = 0;
    ValueChangedEvent onValueChanged;

    // Always within 0..1, and on a step when there are steps.
    float value() const { return Constrain(value_); }
    // Tells the listeners when the value changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);

    static void Describe(TypeInfo<Scrollbar>& t);

protected:
    // Scene data writes the value as given; it is brought within range here.
    void Awake() override;

private:
    float Constrain(float v) const;
    float value_ = 0;
};

}  // namespace wt
