/*
 * Fills in the StoreFamily table for the gear shifter store: its profile keys, its preview and
 * picture members, and its event and log texts. Both availabilityTest and cashPurchaseEquips are
 * on here.
 */
#include "garage/shifter_storemanager.h"

#include "garage/store_family_impl.h"

namespace wt {

template <>
const StoreMember<ShifterStoremanager>& StoreFamily<ShifterStoremanager>::Member() {
    // A function-local static, so the table is built on first use and the same object is returned
    // each time. Its initialisers have to stay in StoreMember's declaration order.
    static const StoreMember<ShifterStoremanager> member{
        .category = "Shifter",
        .ownershipKey = "Shifterfiles",
        .equippedKey = "CurrentShifter",
        .previewName = "MainShifter",
        .preview = &ShifterStoremanager::MainShifter,
        .picturesName = "Shifterimg",
        .pictures = &ShifterStoremanager::Shifterimg,
        .selectedName = "temp3",
        .selected = &ShifterStoremanager::temp3,
        .rewardedOperation = "GetRewardedShifter",
        .availabilityTest = true,
        .cockpit = &GameDesign::Shifter,
        .cashPurchaseEquips = true,
        .afterEquip = nullptr,
        .tabEvent = "shifter_btnclicked",
        .tabClickedLine = "Shifter BtnClicked",
        .tabSelectedLine = "SelectedShifter",
        .tabSelectedLineFirst = false,
        .itemEvent = "shifteritem_get",
        .itemLine = "ShifterItems",
        .rewardLine = "ShifterReward",
    };
    return member;
}

// Generates the shared store code for this class in this source.
template class StoreFamily<ShifterStoremanager>;

void ShifterStoremanager::Describe(TypeInfo<ShifterStoremanager>& t) { DescribeFamily(t); }

}  // namespace wt
