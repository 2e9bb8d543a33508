#pragma once
// The five garage stores (dashboard items, shifters, steering wheels,
// stickers, paints) share one flow: a row of item tiles, a preview, a price
// list, cash and rewarded-video purchases and equipping. The flow is written
// once here; each store supplies its member table (keys, texts, its own
// field names and the few steps where it differs) and its named fields.
//
// Ownership lives in the profile as one character per item ("1" owned) under
// the store's ownership key; the equipped item as index + 1 under its
// equipped key. A stored string is never lengthened: an item past its end
// cannot be unlocked, and a string longer than the tile list refreshes only
// the tiles that exist.
#include "platform/core/assets.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

#include <string>
#include <vector>

namespace wt {

class GameDesign;
template <class T>
class TypeInfo;

// What sets one store apart from the others.
template <class Store>
struct StoreMember {
    const char* category;      // GlobelValues::ItemType while its tab was pressed last
    const char* ownershipKey;  // "Dashfiles"...
    const char* equippedKey;   // "CurrentDashitem"...

    // The store's own names for the preview, the picture list and the selected item.
    const char* previewName;
    Ref<Image> Store::*preview;
    const char* picturesName;
    std::vector<AssetRef<Sprite>> Store::*pictures;
    const char* selectedName;
    int Store::*selected;
    const char* rewardedOperation;  // the rewarded button's method name

    bool availabilityTest;            // ask whether a video exists before asking for one
    Ref<Image> GameDesign::*cockpit;  // the level controller's picture set on equip; null: none
    bool cashPurchaseEquips;
    void (*afterEquip)(int item);  // extra step after equip in purchase and grant; null: none

    const char* tabEvent;
    const char* tabClickedLine;   // "Dash BtnClicked"
    const char* tabSelectedLine;  // "SelectedDash", followed by the category
    bool tabSelectedLineFirst;
    const char* itemEvent;  // "dashitem_get", followed by the item
    const char* itemLine;   // "DashItems", followed by the item
    const char* rewardLine;
};

template <class Store>
class StoreFamily : public Component {
public:
    // Set in the scene: hover[0] frames the tiles, hover[1] the equipped one.
    std::vector<Color> hover;
    Ref<Text> CoinsValue;
    std::vector<Ref<GameObject>> bg;  // item tiles: child 0 picture, 1 lock, 2 price; parent the frame
    std::vector<int> Prices;
    int currentbgvalue = 0;
    int crownValue = 0;
    int coinvalue = 0;  // this store's copy of "Cash", taken at start and after its own purchases
    Ref<GameObject> Buy;
    Ref<GameObject> Rewarded;
    Ref<GameObject> equipedbtn;
    Ref<GameObject> Equip;
    std::string bgvalues;  // the ownership string last read or written, for the log
    int EquipTemp = 0;

    // The category tab was pressed.
    void Selected();
    // Selects and previews an item; the purchase buttons show while it is locked.
    void BuySkin(int index);
    // Buys the selected item with cash; not enough cash changes nothing.
    void onBuyclick();
    // Equips an owned item; a locked one is a cash purchase attempt instead.
    void onEquipclick(int index);
    // Grants the selected item without taking cash.
    void onBuyclickRewarded();
    void onBackClick();

    static const StoreMember<Store>& Member();

protected:
    void Start() override;
    void OnEnable() override;

    // Asks the ads façade for a video that unlocks the selected item.
    void GetRewardedItem();
    void unlockbg();
    void unequipallbg();
    // False, with nothing written, when the item cannot be unlocked.
    bool unlockNow(int Value);
    bool unlockNowRewarded(int Value);
    void OnRewardedVideoCompleted();

    // Fields in the declared order, then the public operations.
    static void DescribeFamily(TypeInfo<Store>& t);

private:
    Store& self() { return static_cast<Store&>(*this); }
    int& Selection() { return self().*Member().selected; }

    // The tile of an item, or null (logged) when the scene has none.
    GameObject* Tile(int index);
    GameObject* TileChild(int index, size_t child);
    bool Locked(int index);
    void SetPreview(int index);
    void SetFrame(GameObject& tile, size_t hoverIndex);
    void ShowOwned(int index);
    bool MarkOwned(int Value);
    void EquipOwned(int index);
    void ReportItem(int item) const;
    void ShowCash();
};

}  // namespace wt
