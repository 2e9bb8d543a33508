#pragma once

namespace wt {

// Registers the vehicle controller, trailer wheels and the dashboard under the names scene files use.
void RegisterVehicleTypes();

}  // namespace wt
