#include "missions/rotate_firehose.h"

#include "platform/core/clock.h"
#include "platform/core/reflection.h"
#include "platform/core/transform.h"

#include <algorithm>

namespace wt {

void RotateFirehose::Update() {
    const Joystick* stick = lookjoystick.Get();
    const float h = stick ? stick->horizontal() : 0.f;
    const float v = stick ? stick->vertical() : 0.f;
    // Game-clock frame time: a paused game leaves the aim where it is.
    const float dt = Time::deltaTime();
    const float dx = h * mousesensitivity * dt;
    const float dy = v * mousesensitivity * dt;
    xrotation = std::clamp(xrotation - dy, kMinX, kMaxX);
    yrotation = std::clamp(yrotation - dx, kMinY, kMaxY);
    // Local to the parent, so the aim rides along with the truck.
    if (Carpick)
        transform()->SetLocalEulerAngles(Vector3(-xrotation, yrotation, 0.f));
    else
        transform()->SetLocalEulerAngles(Vector3(0.f, -xrotation, -yrotation));
}

void RotateFirehose::Describe(TypeInfo<RotateFirehose>& t) {
    t.Field("lookjoystick", &RotateFirehose::lookjoystick)
        .Needed()
        .Field("mousesensitivity", &RotateFirehose::mousesensitivity)
        .Field("xrotation", &RotateFirehose::xrotation)
        .Field("yrotation", &RotateFirehose::yrotation)
        .Field("Carpick", &RotateFirehose::Carpick);
}

}  // namespace wt
