#pragma once
// The dashboard item store; the equipped item shows in the cockpit.
#include "garage/store_family.h"

namespace wt {

class DashStoremanager : public StoreFamily<DashStoremanager> {
public:
    Ref<Image> MainDash;
    std::vector<AssetRef<Sprite>> Dashimg;
    int temp = 0;  // the item selected for purchase or rewarded unlock

    void GetRewardedDashItems() { GetRewardedItem(); }

    static void Describe(TypeInfo<DashStoremanager>& t);
};

// The member table lives beside the store's flow in its source.
template <>
const StoreMember<DashStoremanager>& StoreFamily<DashStoremanager>::Member();

}  // namespace wt
