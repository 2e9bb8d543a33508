/*
 * Starts one looping tween whose linear easing holds a steady 36 degrees per second.
 */
#include "missions/rotate_full.h"

#include "platform/tween/tween.h"

namespace wt {

void RotateFull::Start() {
    Tween::RotateTo(*gameObject(),
                    {{"z", 360.f}, {"time", 10.f}, {"easetype", EaseType::Linear}, {"looptype", LoopType::Loop}});
}

}  // namespace wt
