/*
 * Registers the controller path of the animator with the reflection system.
 */
#include "platform/ui/animator.h"

#include "platform/core/reflection.h"

namespace wt {

void Animator::Describe(TypeInfo<Animator>& t) { t.Field("controller", &Animator::controller); }

}  // namespace wt
