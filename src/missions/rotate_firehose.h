#pragma once
// Aims the object it sits on with the on-screen stick: the fire hose's
// nozzle, or the crane's arm (Carpick). The two aim angles are kept within
// fixed ranges and the rotation is rebuilt from them every frame, so the aim
// holds when the stick is let go and never creeps past its bounds.
#include "platform/core/component.h"
#include "platform/ui/joystick.h"

namespace wt {

class RotateFirehose : public Component {
public:
    static constexpr float kMinX = -60, kMaxX = 20;  // vertical aim
    static constexpr float kMinY = -45, kMaxY = 45;  // horizontal aim

    Ref<Joystick> lookjoystick;
    float mousesensitivity = 100;  // degrees per second at full deflection
    float xrotation = 0;
    float yrotation = 0;
    bool Carpick = false;  // the crane arm's axes rather than the hose's

    static void Describe(TypeInfo<RotateFirehose>& t);

protected:
    void Update() override;
};

}  // namespace wt
