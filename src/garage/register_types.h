#pragma once

namespace wt {

// Registers the garage components (stores, paints, showroom) under the names scene files use.
void RegisterGarageTypes();

}  // namespace wt
