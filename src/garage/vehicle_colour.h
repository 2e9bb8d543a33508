#pragma once
// The paint store: paint item i puts its texture on vehicle material i through
// the paint applier. It has no cockpit picture. A video is asked for only
// while one is available.
#include "garage/store_family.h"

namespace wt {

class VehicleColour : public StoreFamily<VehicleColour> {
public:
    static inline Ref<VehicleColour> instance;  // the first paint store that started
    int CurrentSteering = 0;                    // kept for the scenes; the store does not use it
    Ref<Image> MainVehicle;
    std::vector<AssetRef<Sprite>> Vehicleimg;
    int temp1 = 0;  // the item selected for purchase or rewarded unlock

    void GetRewardedVehicle() { GetRewardedItem(); }
    using StoreFamily::unlockbg;

    static void Describe(TypeInfo<VehicleColour>& t);

protected:
    void Start() override;
};

// The member table lives beside the store's flow in its source.
template <>
const StoreMember<VehicleColour>& StoreFamily<VehicleColour>::Member();

}  // namespace wt
