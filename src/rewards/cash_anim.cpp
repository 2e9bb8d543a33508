/*
 * Grows the icon and moves it to a tagged object looked up once, with the end of the move calling
 * back by name to destroy it.
 */
#include "rewards/cash_anim.h"

#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"
#include "platform/tween/tween.h"

#include <string>

namespace wt {

void CashAnim::Start() {
    TargetPosition = FindWithTag("Target");
    Tween::ScaleTo(*gameObject(), {{"x", 1.0f}, {"y", 1.0f}, {"delay", 0.1f}});
    GameObject* target = TargetPosition.Get();
    // Without a target the icon still grows, but stays, since the move's completion is what
    // destroys it.
    if (!target) {
        Log::Error("CashAnim on {}: no active object tagged \"Target\" to fly to", gameObject()->Path());
        return;
    }
    // Growth starts 0.2 s ahead of the flight (delays 0.1 and 0.3).
    Tween::MoveTo(*gameObject(), {{"position", Tween::WorldPosition(*target)},
                                  {"speed", 800.0f},
                                  {"delay", 0.3f},
                                  {"easetype", EaseType::EaseInOutSine},
                                  {"oncomplete", "DestroyObject"},
                                  {"oncompletetarget", gameObject()}});
}

void CashAnim::DestroyObject() { Destroy(gameObject()); }

void CashAnim::Describe(TypeInfo<CashAnim>& t) {
    t.Field("TargetPosition", &CashAnim::TargetPosition).Method("DestroyObject", &CashAnim::DestroyObject);
}

}  // namespace wt
