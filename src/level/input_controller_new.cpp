#include "level/input_controller_new.h"

#include "platform/core/reflection.h"
#include "platform/input/input.h"

namespace wt {

void InputControllerNew::Awake() { instance = this; }

void InputControllerNew::Update() {
    accel_ = Input::GetAxis("Vertical");
    steering_ = Input::GetAxis("Horizontal");
    attachTrailer_ = Input::GetKeyDown(Key::T);
}

void InputControllerNew::Describe(TypeInfo<InputControllerNew>& t) {
    // Listed so that object dumps show what was sampled; scene data has no reason to set them.
    t.Field("accel", &InputControllerNew::accel_)
        .Field("steering", &InputControllerNew::steering_)
        .Field("attachTrailer", &InputControllerNew::attachTrailer_);
}

}  // namespace wt
