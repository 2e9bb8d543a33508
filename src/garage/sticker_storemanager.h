#pragma once
// The sticker store. A sticker bought with cash stays unequipped until equip
// is pressed again; one unlocked by a video is equipped at once.
#include "garage/store_family.h"

namespace wt {

class StickerStoremanager : public StoreFamily<StickerStoremanager> {
public:
    Ref<Image> MainSticker;
    std::vector<AssetRef<Sprite>> Stickerimg;
    int temp2 = 0;  // the item selected for purchase or rewarded unlock

    void GetRewardedSticker() { GetRewardedItem(); }

    static void Describe(TypeInfo<StickerStoremanager>& t);
};

// The member table lives beside the store's flow in its source.
template <>
const StoreMember<StickerStoremanager>& StoreFamily<StickerStoremanager>::Member();

}  // namespace wt
