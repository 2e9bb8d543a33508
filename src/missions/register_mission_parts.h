#pragma once
// Each group of mission components registers its own types.

namespace wt {

void RegisterPickupTypes();   // pick-up and drop-off triggers
void RegisterTrafficTypes();  // traffic lights and the direction arrow
void RegisterSprayTypes();    // cement, water and fire
void RegisterTowingTypes();   // trailer hitch and crane
void RegisterDecorTypes();    // decorative animations on menu and panel objects

}  // namespace wt
