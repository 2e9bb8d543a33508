#include "missions/register_mission_parts.h"

namespace wt {

void RegisterSprayTypes() {}

}  // namespace wt
