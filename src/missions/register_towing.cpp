#include "missions/register_mission_parts.h"

namespace wt {

void RegisterTowingTypes() {}

}  // namespace wt
