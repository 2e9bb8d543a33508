#pragma once
// The vehicle's on-screen controls as the level sees them: the gear scroll
// bar and the tutorial hints shown over the dashboard.
#include "platform/core/component.h"
#include "platform/ui/scrollbar.h"

#include <vector>

namespace wt {

class VehicleController;

class VehicleDashboard : public Component {
public:
    Ref<Scrollbar> gearScrollbar;
    std::vector<Ref<GameObject>> tutorialHints;  // [3] is the fourth hint (about the gears)

    // The dashboard of the loaded scene, or null.
    static VehicleDashboard* Instance();
    // The fourth hint, or null when the scene has fewer.
    GameObject* FourthHint() const;
    VehicleController* activePlayerVehicle() const;

    static void Describe(TypeInfo<VehicleDashboard>& t);
};

}  // namespace wt
