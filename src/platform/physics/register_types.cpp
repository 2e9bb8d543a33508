#include "platform/physics/register_types.h"

namespace wt {

void RegisterPhysicsTypes() {}

}  // namespace wt
