#pragma once

namespace wt {

// Registers the vehicle controller and its dashboard under the names scene files use.
void RegisterVehicleTypes();

}  // namespace wt
