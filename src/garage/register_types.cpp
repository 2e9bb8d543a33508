/*
 * Registers nine garage component classes, each under a string equal to its C++ name, which must
 * stay in step with the scene files.
 */
#include "garage/register_types.h"

#include "garage/change_material.h"
#include "garage/dash_storemanager.h"
#include "garage/garage_formula.h"
#include "garage/material_change.h"
#include "garage/shifter_storemanager.h"
#include "garage/shop_manager.h"
#include "garage/steering_storemanager.h"
#include "garage/sticker_storemanager.h"
#include "garage/vehicle_colour.h"
#include "platform/core/reflection.h"

namespace wt {

void RegisterGarageTypes() {
    // The StoreFamily base gets no entry of its own; these four stores add its shared fields
    // through DescribeFamily in their own Describe.
    RegisterType<DashStoremanager>("DashStoremanager");
    RegisterType<ShifterStoremanager>("ShifterStoremanager");
    RegisterType<SteeringStoremanager>("SteeringStoremanager");
    RegisterType<StickerStoremanager>("StickerStoremanager");
    RegisterType<VehicleColour>("VehicleColour");
    RegisterType<GarageFormula>("GarageFormula");
    RegisterType<ChangeMaterial>("ChangeMaterial");
    RegisterType<MaterialChange>("MaterialChange");
    RegisterType<ShopManager>("ShopManager");
}

}  // namespace wt
