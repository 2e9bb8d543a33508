/*
 * Files Collider in the type registry; calling it again changes nothing.
 */
#include "platform/core/register_types.h"

#include "platform/core/collider.h"
#include "platform/core/reflection.h"

namespace wt {

void RegisterCoreTypes() { RegisterType<Collider>("Collider"); }

}  // namespace wt
