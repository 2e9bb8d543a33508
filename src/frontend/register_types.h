#pragma once

namespace wt {

// Registers the front end components (menu, loading screens, network and
// advert notices) under the names scene files use.
void RegisterFrontendTypes();

}  // namespace wt
