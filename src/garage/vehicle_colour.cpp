/*
 * Supplies the paint store's member table and instantiates the shared store flow for it. After a
 * cash purchase or a reward has equipped a paint, the flow calls PutPaint, which hands the item
 * index to GarageFormula.
 */
#include "garage/vehicle_colour.h"

#include "garage/garage_formula.h"
#include "garage/store_family_impl.h"

namespace wt {

namespace {

// A bought paint goes on its material at once.
void PutPaint(int item) {
    // Without a GarageFormula the paint is still owned and equipped in the profile, because the
    // flow calls this step after both are stored.
    if (GarageFormula* formula = GarageFormula::instance.Get())
        formula->changeMaterialNow(item);
    else
        Log::Error("VehicleColour: no GarageFormula in the scene; paint {} is not put on the vehicle", item);
}

}  // namespace

template <>
const StoreMember<VehicleColour>& StoreFamily<VehicleColour>::Member() {
    // Built once on the first call and shared from then on. The null cockpit makes EquipOwned skip
    // the level picture.
    static const StoreMember<VehicleColour> member{
        .category = "Vehicle",
        .ownershipKey = "Vehiclefiles",
        .equippedKey = "CurrentVehicle",
        .previewName = "MainVehicle",
        .preview = &VehicleColour::MainVehicle,
        .picturesName = "Vehicleimg",
        .pictures = &VehicleColour::Vehicleimg,
        .selectedName = "temp1",
        .selected = &VehicleColour::temp1,
        .rewardedOperation = "GetRewardedVehicle",
        .availabilityTest = true,
        .cockpit = nullptr,
        .cashPurchaseEquips = true,
        .afterEquip = PutPaint,
        .tabEvent = "vehicletexture_btnclicked",
        .tabClickedLine = "vehicletexture BtnClicked",
        .tabSelectedLine = "SelectedVehicle",
        .tabSelectedLineFirst = true,
        .itemEvent = "vehicleitem_get",
        .itemLine = "VehicleItems",
        .rewardLine = "VehicleReward",
    };
    return member;
}

// Generates the shared flow's code for this store here, since the header that other sources
// include holds declarations only.
template class StoreFamily<VehicleColour>;

void VehicleColour::Start() {
    // A later paint store does not replace a living first one. The base Start must still be
    // called, or the cash label would stay unset.
    if (!instance) instance = this;
    StoreFamily::Start();
}

void VehicleColour::Describe(TypeInfo<VehicleColour>& t) {
    DescribeFamily(t);
    t.Field("CurrentSteering", &VehicleColour::CurrentSteering);
    t.Method("unlockbg", &VehicleColour::unlockbg);
}

}  // namespace wt
