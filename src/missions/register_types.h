#pragma once

namespace wt {

// Registers the mission components that levels place on spots and vehicles.
void RegisterMissionTypes();

}  // namespace wt
