#include "platform/input/register_types.h"

namespace wt {

void RegisterInputTypes() {}

}  // namespace wt
