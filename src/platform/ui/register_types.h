#pragma once

namespace wt {

// Registers the UI components under the names scene files use.
void RegisterUiTypes();

}  // namespace wt
