/*
 * Hooks the 0.3 s punch to enabling, so it replays on re-enable.
 */
#include "missions/punch_scale.h"

#include "platform/tween/tween.h"

namespace wt {

void PunchScale::OnEnable() { Tween::PunchScale(*gameObject(), {{"x", 5.0f}, {"y", 5.0f}, {"time", 0.3f}}); }

}  // namespace wt
