/*
 * Start launches the growing leg, and from then on each tween's completion callback launches the
 * opposite one. Sine easing slows the scale at both ends, so the turn-round looks smooth; a full
 * pulse takes 2 s.
 */
#include "missions/scale_in_out.h"

#include "platform/core/reflection.h"
#include "platform/tween/tween.h"

namespace wt {

void ScaleInOut::Start() { ScaleIn(); }

void ScaleInOut::ScaleIn() {
    Tween::ScaleTo(*gameObject(), {{"scale", Vector3(1.2f, 1.2f, 1.2f)},
                                   {"time", 1.f},
                                   {"easetype", EaseType::EaseInOutSine},
                                   {"oncomplete", "ScaleBack"},
                                   {"oncompletetarget", gameObject()}});
}

void ScaleInOut::ScaleBack() {
    Tween::ScaleTo(*gameObject(), {{"scale", Vector3(1.f, 1.f, 1.f)},
                                   {"time", 1.f},
                                   {"easetype", EaseType::EaseInOutSine},
                                   {"oncomplete", "ScaleIn"},
                                   {"oncompletetarget", gameObject()}});
}

// These names must match the "oncomplete" strings above, since the legs find each other by name
// only.
void ScaleInOut::Describe(TypeInfo<ScaleInOut>& t) {
    t.Method("ScaleIn", &ScaleInOut::ScaleIn).Method("ScaleBack", &ScaleInOut::ScaleBack);
}

}  // namespace wt
