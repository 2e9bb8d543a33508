/*
 * Describes the sticker store to the shared StoreFamily code through one table of profile keys,
 * member pointers and texts. Unlike the dashboard and shifter tables, it turns cashPurchaseEquips
 * off; availabilityTest is off as well.
 */
#include "garage/sticker_storemanager.h"

#include "garage/store_family_impl.h"

namespace wt {

template <>
const StoreMember<StickerStoremanager>& StoreFamily<StickerStoremanager>::Member() {
    // Holds pointers to members, not to objects, so a single static table serves whichever store
    // instance is in use.
    static const StoreMember<StickerStoremanager> member{
        .category = "Sticker",
        .ownershipKey = "Stickerfiles",
        .equippedKey = "CurrentSticker",
        .previewName = "MainSticker",
        .preview = &StickerStoremanager::MainSticker,
        .picturesName = "Stickerimg",
        .pictures = &StickerStoremanager::Stickerimg,
        .selectedName = "temp2",
        .selected = &StickerStoremanager::temp2,
        .rewardedOperation = "GetRewardedSticker",
        .availabilityTest = false,
        .cockpit = &GameDesign::Sticker,
        .cashPurchaseEquips = false,
        .afterEquip = nullptr,
        .tabEvent = "sticker_btnclicked",
        .tabClickedLine = "Sticker BtnClicked",
        .tabSelectedLine = "SelectedStiker",
        .tabSelectedLineFirst = false,
        .itemEvent = "stickeritem_get",
        .itemLine = "StickerItems",
        .rewardLine = "StickerReward",
    };
    return member;
}

// Makes the shared store code for this class part of this source, next to the table it reads.
template class StoreFamily<StickerStoremanager>;

void StickerStoremanager::Describe(TypeInfo<StickerStoremanager>& t) { DescribeFamily(t); }

}  // namespace wt
