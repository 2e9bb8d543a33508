#pragma once

namespace wt {

// Registers the services components: the ads façade and its mobile ads
// controller, the dialog box, the ad placement component and the review prompt.
void RegisterServicesTypes();

}  // namespace wt
