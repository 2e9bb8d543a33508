/*
 * Binds the shared store flow to the steering wheel store's profile keys, log texts and fields,
 * and adds one reflected field to those the family describes.
 */
#include "garage/steering_storemanager.h"

#include "garage/store_family_impl.h"

namespace wt {

template <>
const StoreMember<SteeringStoremanager>& StoreFamily<SteeringStoremanager>::Member() {
    // The key "CurrentSteering" names the profile entry of the equipped item, held as index + 1;
    // the class field spelled the same is separate from it.
    static const StoreMember<SteeringStoremanager> member{
        .category = "Steering",
        .ownershipKey = "Steeringfiles",
        .equippedKey = "CurrentSteering",
        .previewName = "MainSteering",
        .preview = &SteeringStoremanager::MainSteering,
        .picturesName = "Steeringimg",
        .pictures = &SteeringStoremanager::Steeringimg,
        .selectedName = "temp1",
        .selected = &SteeringStoremanager::temp1,
        .rewardedOperation = "GetRewardedSteering",
        .availabilityTest = true,
        .cockpit = &GameDesign::Steering,
        .cashPurchaseEquips = true,
        .afterEquip = nullptr,
        .tabEvent = "steering_btnclicked",
        .tabClickedLine = "steering BtnClicked",
        .tabSelectedLine = "SelectedSteering",
        .tabSelectedLineFirst = false,
        .itemEvent = "steeringitem_get",
        .itemLine = "SteeringItems",
        .rewardLine = "SteeringReward",
    };
    return member;
}

template class StoreFamily<SteeringStoremanager>;

void SteeringStoremanager::Describe(TypeInfo<SteeringStoremanager>& t) {
    DescribeFamily(t);
    // Added by hand because the shared table has no slot for it.
    t.Field("CurrentSteering", &SteeringStoremanager::CurrentSteering);
}

}  // namespace wt
