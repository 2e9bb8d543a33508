/*
 * Supplies the table of keys, member pointers and log texts with which the shared StoreFamily code
 * works as the dashboard store. Here availabilityTest is off and cashPurchaseEquips is on.
 */
#include "garage/dash_storemanager.h"

#include "garage/store_family_impl.h"

namespace wt {

template <>
const StoreMember<DashStoremanager>& StoreFamily<DashStoremanager>::Member() {
    // Built once, on the first call, and returned by reference afterwards. Designated initialisers
    // must follow the order in which StoreMember declares its fields.
    static const StoreMember<DashStoremanager> member{
        .category = "DashItem",
        .ownershipKey = "Dashfiles",
        .equippedKey = "CurrentDashitem",
        .previewName = "MainDash",
        .preview = &DashStoremanager::MainDash,
        .picturesName = "Dashimg",
        .pictures = &DashStoremanager::Dashimg,
        .selectedName = "temp",
        .selected = &DashStoremanager::temp,
        .rewardedOperation = "GetRewardedDashItems",
        .availabilityTest = false,
        .cockpit = &GameDesign::DashItem,
        .cashPurchaseEquips = true,
        .afterEquip = nullptr,
        .tabEvent = "dash_btnclicked",
        .tabClickedLine = "Dash BtnClicked",
        .tabSelectedLine = "SelectedDash",
        .tabSelectedLineFirst = false,
        .itemEvent = "dashitem_get",
        .itemLine = "DashItems",
        .rewardLine = "DashItemReward",
    };
    return member;
}

// Instantiates the shared store code for this class here, where store_family_impl.h is included.
template class StoreFamily<DashStoremanager>;

void DashStoremanager::Describe(TypeInfo<DashStoremanager>& t) { DescribeFamily(t); }

}  // namespace wt
