#pragma once
// The gear shifter store; the equipped shifter shows in the cockpit. A video
// is asked for only while one is available.
#include "garage/store_family.h"

namespace wt {

class ShifterStoremanager : public StoreFamily<ShifterStoremanager> {
public:
    Ref<Image> MainShifter;
    std::vector<AssetRef<Sprite>> Shifterimg;
    int temp3 = 0;  // the item selected for purchase or rewarded unlock

    void GetRewardedShifter() { GetRewardedItem(); }

    static void Describe(TypeInfo<ShifterStoremanager>& t);
};

// The member table lives beside the store's flow in its source.
template <>
const StoreMember<ShifterStoremanager>& StoreFamily<ShifterStoremanager>::Member();

}  // namespace wt
