#pragma once
// Samples the driving axes and the trailer key once a frame. Other code
// reads the values; only the sampling writes them.
#include "platform/core/component.h"

namespace wt {

class InputControllerNew : public Component {
public:
    // The controller that woke last.
    static inline Ref<InputControllerNew> instance;

    // Axis "Vertical" of the last sampled frame, -1..1.
    float accel() const { return accel_; }
    // Axis "Horizontal" of the last sampled frame, -1..1.
    float steering() const { return steering_; }
    // Whether T went down in the last sampled frame.
    bool attachTrailer() const { return attachTrailer_; }

    static void Describe(TypeInfo<InputControllerNew>& t);

protected:
    void Awake() override;
    void Update() override;

private:
    float accel_ = 0;
    float steering_ = 0;
    bool attachTrailer_ = false;
};

}  // namespace wt
