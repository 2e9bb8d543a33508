#pragma once

namespace wt {

// Registers the component types the object model itself provides.
void RegisterCoreTypes();

}  // namespace wt
