/*
 * Enters the TweenRunner component in the reflection registry under a fixed name.
 */
#include "platform/tween/register_types.h"

#include "platform/core/reflection.h"
#include "platform/tween/tween_runner.h"

namespace wt {

void RegisterTweenTypes() { RegisterType<TweenRunner>("TweenRunner"); }

}  // namespace wt
