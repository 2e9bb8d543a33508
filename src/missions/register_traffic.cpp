#include "missions/register_mission_parts.h"

namespace wt {

void RegisterTrafficTypes() {}

}  // namespace wt
