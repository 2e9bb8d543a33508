#pragma once
// A value between minValue and maxValue, set by dragging a handle or by code.
#include "platform/ui/selectable.h"
#include "platform/ui/value_changed_event.h"

namespace wt {

class Slider : public Selectable {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    ValueChangedEvent onValueChanged;

    // Always within minValue..maxValue (and whole when wholeNumbers), even
    // after the limits change.
    float value() const { return Constrain(value_); }
    // Tells the listeners when the value changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // The value's place between the limits, 0..1.
    float normalizedValue() const;

    static void Describe(TypeInfo<Slider>& t);

protected:
    // Scene data writes the value as given; it is brought within range here.
    void Awake() override;

private:
    float Constrain(float v) const;
    float value_ = 0;
};

}  // namespace wt
