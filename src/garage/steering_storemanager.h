#pragma once
// The steering wheel store; the equipped wheel shows in the cockpit. A video
// is asked for only while one is available.
#include "garage/store_family.h"

namespace wt {

class SteeringStoremanager : public StoreFamily<SteeringStoremanager> {
public:
    int CurrentSteering = 0;  // kept for the scenes; the store does not use it
    Ref<Image> MainSteering;
    std::vector<AssetRef<Sprite>> Steeringimg;
    int temp1 = 0;  // the item selected for purchase or rewarded unlock

    void GetRewardedSteering() { GetRewardedItem(); }

    static void Describe(TypeInfo<SteeringStoremanager>& t);
};

// The member table lives beside the store's flow in its source.
template <>
const StoreMember<SteeringStoremanager>& StoreFamily<SteeringStoremanager>::Member();

}  // namespace wt
