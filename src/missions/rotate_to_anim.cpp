/*
 * Two tweens call each other through their completion callbacks, so no per-frame code is needed.
 * The first leg starts from the object's own angle; later ones cover the full 160 degrees.
 */
#include "missions/rotate_to_anim.h"

#include "platform/core/reflection.h"
#include "platform/tween/tween.h"

namespace wt {

void RotateToAnim::Start() { RotateIn(); }

void RotateToAnim::RotateIn() {
    Tween::RotateTo(*gameObject(), {{"z", 80.f},
                                    {"time", 1.5f},
                                    {"easetype", EaseType::EaseInOutSine},
                                    {"oncomplete", "RotateBack"},
                                    {"oncompletetarget", gameObject()}});
}

void RotateToAnim::RotateBack() {
    Tween::RotateTo(*gameObject(), {{"z", -80.f},
                                    {"time", 1.5f},
                                    {"easetype", EaseType::EaseInOutSine},
                                    {"oncomplete", "RotateIn"},
                                    {"oncompletetarget", gameObject()}});
}

// The callbacks are given as strings, so both methods are registered under exactly those names;
// otherwise the swing could not be continued by name.
void RotateToAnim::Describe(TypeInfo<RotateToAnim>& t) {
    t.Method("RotateIn", &RotateToAnim::RotateIn).Method("RotateBack", &RotateToAnim::RotateBack);
}

}  // namespace wt
