/*
 * Carries a garage store from a press on a tile to the stored profile and back to the screen. Both
 * purchase paths go through MarkOwned, which edits the ownership string, and unlockbg, which
 * redraws the tiles from it; EquipOwned follows where the store equips at once. Lock state is read
 * from the lock objects in the scene, so unlockbg must have run, as OnEnable does, before a press
 * can tell owned from locked. Cash is shared with the rest of the game through Prefs, and
 * coinvalue is just a copy of it.
 */
#pragma once
// The stores' shared flow. Included only by the five store sources, each of
// which instantiates it for itself.
#include "garage/store_family.h"

#include "level/game_design.h"
#include "level/globel_values.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"
#include "platform/core/saturating.h"
#include "platform/core/scene_manager.h"
#include "platform/core/transform.h"
#include "platform/prefs/prefs.h"
#include "platform/sdk/progress_analytics.h"
#include "services/ads_manager.h"

namespace wt {

namespace store_detail {
// Used when the profile has no ownership string yet. Its length matters: MarkOwned refuses an item
// at or past the end, so a new profile can unlock no more items than there are characters here.
inline constexpr const char* kNothingOwned = "00000000";
}  // namespace store_detail

template <class Store>
void StoreFamily<Store>::Start() {
    coinvalue = Prefs::GetInt("Cash", 0);
    ShowCash();
}

template <class Store>
void StoreFamily<Store>::OnEnable() {
    unlockbg();
}

template <class Store>
void StoreFamily<Store>::ShowCash() {
    if (Text* label = CoinsValue.Get()) label->text = std::to_string(coinvalue);
}

template <class Store>
GameObject* StoreFamily<Store>::Tile(int index) {
    GameObject* tile =
        index >= 0 && static_cast<size_t>(index) < bg.size() ? bg[static_cast<size_t>(index)].Get() : nullptr;
    if (!tile)
        Log::Error("{} on {}: bg has no tile {} (it has {})", TypeName(), gameObject()->Path(), index, bg.size());
    return tile;
}

// Null when either the tile or its child is missing. Tile has already logged the first case, so
// only the second is logged here.
template <class Store>
GameObject* StoreFamily<Store>::TileChild(int index, size_t child) {
    GameObject* tile = Tile(index);
    if (!tile) return nullptr;
    Transform* t = tile->transform()->GetChild(child);
    if (!t) Log::Error("{} on {}: tile {} has no child {}", TypeName(), gameObject()->Path(), tile->Path(), child);
    return t ? t->gameObject() : nullptr;
}

// A missing tile or lock object reads as unlocked, so a caller that must tell a missing tile from
// an owned one asks Tile first, as onEquipclick does. A lock under an inactive parent also reads
// as unlocked.
template <class Store>
bool StoreFamily<Store>::Locked(int index) {
    GameObject* lock = TileChild(index, 1);
    return lock && lock->activeInHierarchy();
}

template <class Store>
void StoreFamily<Store>::SetPreview(int index) {
    // The member table holds pointers to members, so this reaches the store's own list under
    // whatever name it has. An index outside the list leaves the old preview standing.
    const auto& pictures = self().*Member().pictures;
    if (index < 0 || static_cast<size_t>(index) >= pictures.size()) {
        Log::Error("{} on {}: {} has no picture {} (it has {})", TypeName(), gameObject()->Path(),
                   Member().picturesName, index, pictures.size());
        return;
    }
    if (Image* preview = (self().*Member().preview).Get()) preview->sprite = pictures[static_cast<size_t>(index)];
}

template <class Store>
void StoreFamily<Store>::SetFrame(GameObject& tile, size_t hoverIndex) {
    if (hoverIndex >= hover.size()) {
        Log::Error("{} on {}: hover has no colour {} (it has {})", TypeName(), gameObject()->Path(), hoverIndex,
                   hover.size());
        return;
    }
    // The frame is the tile's parent, so tiles that shared one parent would share one colour.
    Transform* frame = tile.transform()->parent();
    Image* image = frame ? frame->gameObject()->GetComponent<Image>() : nullptr;
    if (!image) {
        Log::Error("{} on {}: tile {} has no frame image", TypeName(), gameObject()->Path(), tile.Path());
        return;
    }
    image->color = hover[hoverIndex];
}

template <class Store>
void StoreFamily<Store>::ShowOwned(int index) {
    if (GameObject* price = TileChild(index, 2)) price->SetActive(false);
    if (GameObject* picture = TileChild(index, 0))
        if (Image* image = picture->GetComponent<Image>()) image->color = Color{1, 1, 1, 1};
}

template <class Store>
void StoreFamily<Store>::unlockbg() {
    bgvalues = Prefs::GetString(Member().ownershipKey, store_detail::kNothingOwned);
    // Only the tiles that exist: a longer stored string has nothing to show past them.
    for (size_t i = 0; i < bgvalues.size() && i < bg.size(); ++i) {
        if (bgvalues[i] != '1') continue;
        if (GameObject* lock = TileChild(static_cast<int>(i), 1)) lock->SetActive(false);
        ShowOwned(static_cast<int>(i));
    }
    // Every frame goes back to hover[0] here, so a caller that wants the equipped frame marked
    // must call EquipOwned after unlockbg, not before.
    unequipallbg();
}

template <class Store>
void StoreFamily<Store>::unequipallbg() {
    for (size_t i = 0; i < bg.size(); ++i)
        if (GameObject* tile = Tile(static_cast<int>(i))) SetFrame(*tile, 0);
}

template <class Store>
void StoreFamily<Store>::BuySkin(int index) {
    SetPreview(index);
    // The selection is what onBuyclick and the video reward act on later; neither takes an index
    // of its own.
    Selection() = index;
    const bool locked = Locked(index);
    SetActiveIfSet(Buy, locked);
    SetActiveIfSet(Rewarded, locked);
}

// Sets one character and writes the whole string back. With "0100" stored, item 2 gives "0110",
// while item 4 is refused because the string ends at index 3. Marking an owned item again changes
// nothing.
template <class Store>
bool StoreFamily<Store>::MarkOwned(int Value) {
    std::string owned = Prefs::GetString(Member().ownershipKey, store_detail::kNothingOwned);
    if (Value < 0 || static_cast<size_t>(Value) >= owned.size()) {
        Log::Warning("{}: \"{}\" \"{}\" has no character for item {}; nothing is unlocked", TypeName(),
                     Member().ownershipKey, owned, Value);
        return false;
    }
    owned[static_cast<size_t>(Value)] = '1';
    bgvalues = owned;
    Prefs::SetString(Member().ownershipKey, owned);
    return true;
}

template <class Store>
bool StoreFamily<Store>::unlockNow(int Value) {
    // Ownership comes first: when the item has no character, the method leaves before any cash is
    // taken.
    if (!MarkOwned(Value)) return false;
    // Value must be a valid index into Prices, which onBuyclick has checked. With 500 in cash and
    // a price of 300, 200 is shown and stored.
    coinvalue = SaturatingSub(Prefs::GetInt("Cash", 0), Prices[static_cast<size_t>(Value)]);
    ShowCash();
    Prefs::SetInt("Cash", coinvalue);
    unlockbg();
    Log::Info(bgvalues);
    return true;
}

template <class Store>
bool StoreFamily<Store>::unlockNowRewarded(int Value) {
    if (!MarkOwned(Value)) return false;
    unlockbg();
    Log::Info(bgvalues);
    return true;
}

template <class Store>
void StoreFamily<Store>::ReportItem(int item) const {
    Log::Info(std::string(Member().itemLine) + std::to_string(item));
    // The item number is the zero-based index: item 3 of a store with "vehicleitem_get" reports
    // "vehicleitem_get3", although the same item is stored as 4 when equipped.
    ProgressAnalytics::CustomEvent(Member().itemEvent + std::to_string(item));
}

template <class Store>
void StoreFamily<Store>::onBuyclick() {
    const int item = Selection();
    if (item < 0 || static_cast<size_t>(item) >= Prices.size()) {
        Log::Error("{} on {}: Prices has no entry {}; nothing is bought", TypeName(), gameObject()->Path(), item);
        return;
    }
    // Another store (or a reward) may have spent or paid since this one opened: what counts is the cash now.
    coinvalue = Prefs::GetInt("Cash", 0);
    ShowCash();
    // Cash equal to the price is enough.
    if (coinvalue < Prices[static_cast<size_t>(item)]) return;
    if (!unlockNow(item)) return;
    ShowOwned(item);
    SetActiveIfSet(Buy, false);
    SetActiveIfSet(Rewarded, false);
    // This must come after unlockNow, whose unlockbg has just reset all frames; EquipOwned then
    // colours this one. Where the flag is false, the item is owned but the equipped key keeps its
    // old value.
    if (Member().cashPurchaseEquips) EquipOwned(item);
    if (Member().afterEquip) Member().afterEquip(item);
    ReportItem(item);
}

template <class Store>
void StoreFamily<Store>::onEquipclick(int index) {
    EquipTemp = index;
    SetPreview(index);
    if (!Tile(index)) return;
    // The locked item becomes the selection because onBuyclick buys the selection. Whether it is
    // then also equipped depends on the store's cashPurchaseEquips.
    if (Locked(index)) {
        Selection() = index;
        onBuyclick();
        return;
    }
    EquipOwned(index);
}

// Does not check ownership; callers do that or have just granted the item. A missing tile stops it
// before anything is written.
template <class Store>
void StoreFamily<Store>::EquipOwned(int index) {
    GameObject* tile = Tile(index);
    if (!tile) return;
    EquipTemp = index;
    SetPreview(index);
    unequipallbg();
    SetFrame(*tile, 1);
    // Stored one higher than the index, so item 0 is stored as 1 and the default of 0 stays free
    // for nothing equipped.
    Prefs::SetInt(Member().equippedKey, index + 1);
    if (Member().cockpit) {
        const auto& pictures = self().*Member().pictures;
        // The level controller may be absent, in which case the stored key alone carries the
        // choice. Tile has already ruled out a negative index, so the cast is sound.
        if (GameDesign* level = GameDesign::Instance(); level && static_cast<size_t>(index) < pictures.size())
            if (Image* cockpit = (level->*Member().cockpit).Get())
                cockpit->sprite = pictures[static_cast<size_t>(index)];
    }
    SetActiveIfSet(Buy, false);
    SetActiveIfSet(Rewarded, false);
}

template <class Store>
void StoreFamily<Store>::GetRewardedItem() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    // A store without availabilityTest passes its request straight on and leaves the answer to the
    // callback.
    if (Member().availabilityTest && !AdsManager::RewardedVideoAvailable()) return;
    // The answer may come after this store is gone (a scene load mid-video).
    ads->Rewarded([store = Ref<Store>(&self())](bool earned) {
        if (!earned) return;
        if (Store* s = store.Get()) s->OnRewardedVideoCompleted();
    });
}

template <class Store>
void StoreFamily<Store>::OnRewardedVideoCompleted() {
    // The reward is granted only if this store's tab is still the last one pressed; Selected sets
    // that value, so a store whose tab was never pressed grants nothing.
    if (GlobelValues::ItemType != Member().category) return;
    onBuyclickRewarded();
    Log::Info(Member().rewardLine);
}

template <class Store>
void StoreFamily<Store>::onBuyclickRewarded() {
    const int item = Selection();
    if (!unlockNowRewarded(item)) return;
    ShowOwned(item);
    SetActiveIfSet(Buy, false);
    SetActiveIfSet(Rewarded, false);
    EquipOwned(item);
    if (Member().afterEquip) Member().afterEquip(item);
    ReportItem(item);
}

template <class Store>
void StoreFamily<Store>::Selected() {
    // Must be set before the line below is built, since the category is appended from here:
    // "SelectedVehicle" with category "Vehicle" logs "SelectedVehicleVehicle".
    GlobelValues::ItemType = Member().category;
    ProgressAnalytics::CustomEvent(Member().tabEvent);
    const std::string selectedLine = Member().tabSelectedLine + GlobelValues::ItemType;
    if (Member().tabSelectedLineFirst) Log::Info(selectedLine);
    Log::Info(Member().tabClickedLine);
    if (!Member().tabSelectedLineFirst) Log::Info(selectedLine);
}

template <class Store>
void StoreFamily<Store>::onBackClick() {
    Scenes::Load("MainMenu");
}

template <class Store>
void StoreFamily<Store>::DescribeFamily(TypeInfo<Store>& t) {
    using F = StoreFamily<Store>;
    // The preview, picture list, selection and rewarded method are registered under the store's
    // own names from the table, so scene data that uses those names binds to the shared code.
    const StoreMember<Store>& m = Member();
    t.Field("hover", &F::hover)
        .Field("CoinsValue", &F::CoinsValue)
        .Field(m.previewName, m.preview)
        .Field("bg", &F::bg)
        .Field(m.picturesName, m.pictures)
        .Field("Prices", &F::Prices)
        .Field("currentbgvalue", &F::currentbgvalue)
        .Field("crownValue", &F::crownValue)
        .Field("coinvalue", &F::coinvalue)
        .Field("Buy", &F::Buy)
        .Field("Rewarded", &F::Rewarded)
        .Field("equipedbtn", &F::equipedbtn)
        .Field("Equip", &F::Equip)
        .Field("bgvalues", &F::bgvalues)
        .Field(m.selectedName, m.selected)
        .Field("EquipTemp", &F::EquipTemp)
        .Method("Selected", &F::Selected)
        .Method("BuySkin", &F::BuySkin)
        .Method("onBuyclick", &F::onBuyclick)
        .Method(m.rewardedOperation, &F::GetRewardedItem)
        .Method("onEquipclick", &F::onEquipclick)
        .Method("onBuyclickRewarded", &F::onBuyclickRewarded)
        .Method("onBackClick", &F::onBackClick);
}

}  // namespace wt
