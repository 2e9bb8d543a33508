/*
 * Runs the showroom around one index, CarCurrentValue, which selects the car model, title, price
 * and ownership character together. Paging and buying both go through checkweaponpref, which
 * rereads ownership from the profile and switches between the Buy and Equip buttons. Purchases
 * write ownership and cash back to the profile, while the Cash member is the copy that the label
 * shows.
 */
#include "garage/shop_manager.h"

#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"
#include "platform/core/saturating.h"
#include "platform/core/transform.h"
#include "platform/prefs/prefs.h"

#include <algorithm>

namespace wt {
namespace {

constexpr const char* kOwnershipKey = "CarValue";
constexpr const char* kNoCarOwned = "000";
constexpr const char* kEquippedKey = "crownvalueother";

void SetLabel(const Ref<Text>& label, const std::string& text) {
    if (Text* t = label.Get()) t->text = text;
}

// Switches the whole object that carries the label, not just its text.
void ShowLabel(const Ref<Text>& label, bool shown) {
    if (Text* t = label.Get()) t->gameObject()->SetActive(shown);
}

}  // namespace

void ShopManager::Start() {
    // The time scale is global, so the shop sets normal speed whatever was in force before.
    Time::SetTimeScale(1);
    Cash = Prefs::GetInt("Cash", 0);
    CarValue = Prefs::GetString(kOwnershipKey, kNoCarOwned);
    checkweaponpref();
    ShowCash();
}

// Redraws the Cash member only; the profile is read again in Start and during a purchase, not each
// frame.
void ShopManager::Update() { ShowCash(); }

void ShopManager::ShowCash() const { SetLabel(CashValue, std::to_string(Cash)); }

void ShopManager::SetEquipLabel(const std::string& text) const {
    GameObject* button = Equip.Get();
    Transform* child = button ? button->transform()->GetChild(0) : nullptr;
    // Covers both an unset Equip button and one without a first child.
    if (!child) {
        Log::Error("ShopManager on {}: the Equip button has no child to label", gameObject()->Path());
        return;
    }
    if (Text* label = child->gameObject()->GetComponent<Text>())
        label->text = text;
    else
        Log::Error("ShopManager on {}: {} has no Text", gameObject()->Path(), child->gameObject()->Path());
}

void ShopManager::ShowCar(int index, bool active) const {
    GameObject* cars = Cars.Get();
    // The sign is checked before the cast, so a negative index ends in the error below instead of
    // becoming a huge child number.
    Transform* car = cars && index >= 0 ? cars->transform()->GetChild(static_cast<size_t>(index)) : nullptr;
    if (car)
        car->gameObject()->SetActive(active);
    else
        Log::Error("ShopManager on {}: Cars has no car {}", gameObject()->Path(), index);
}

void ShopManager::checkweaponpref() {
    CarValue = Prefs::GetString(kOwnershipKey, kNoCarOwned);
    // With nothing stored the equipped car reads as 0, so the first car gets the "Equiped" label.
    SetEquipLabel(Prefs::GetInt(kEquippedKey, 0) == CarCurrentValue ? "Equiped" : "Equip");
    const size_t at = static_cast<size_t>(CarCurrentValue);
    // A stored text too short for this car counts it as not owned.
    const bool present = CarCurrentValue >= 0 && at < CarValue.size();
    if (present)
        Log::Info(std::string(1, CarValue[at]));
    else
        Log::Warning("ShopManager: \"{}\" \"{}\" has no character for car {}", kOwnershipKey, CarValue,
                     CarCurrentValue);
    // Only the character '1' counts as owned; with "010", car 1 shows Equip and cars 0 and 2 show
    // Buy and a price.
    if (present && CarValue[at] == '1') {
        SetActiveIfSet(Buy, false);
        SetActiveIfSet(Equip, true);
        ShowLabel(price, false);
        return;
    }
    Log::Info("weapon locked");
    SetActiveIfSet(Buy, true);
    SetActiveIfSet(Equip, false);
    ShowLabel(price, true);
    if (CarCurrentValue >= 0 && at < Prices.size())
        SetLabel(price, " " + std::to_string(Prices[at]));
    else
        Log::Error("ShopManager on {}: Prices has no entry {}", gameObject()->Path(), CarCurrentValue);
}

// Hides the old car before the index moves and shows the new one after it; otherwise the wrong
// child would be switched off. The range is kept by the two callers, not here.
void ShopManager::Page(int step) {
    ShowCar(CarCurrentValue, false);
    CarCurrentValue += step;
    checkweaponpref();
    const size_t at = static_cast<size_t>(CarCurrentValue);
    // A negative index would be a huge size_t here and so fail this test too.
    if (at < ShopObjectTitleNames.size())
        SetLabel(ShopObjectTitle, ShopObjectTitleNames[at]);
    else
        Log::Error("ShopManager on {}: ShopObjectTitleNames has no entry {}", gameObject()->Path(), CarCurrentValue);
    ShowCar(CarCurrentValue, true);
}

void ShopManager::OnNextClick() {
    // With kLastCar at 2, paging on from car 1 still works and from car 2 does nothing.
    if (CarCurrentValue >= kLastCar) return;
    Page(+1);
}

void ShopManager::OnPreviousClick() {
    if (CarCurrentValue <= 0) return;
    Page(-1);
}

void ShopManager::onBuyclick() {
    Log::Info(std::to_string(Cash));
    // Must come before the purchase, because both the price comparison below and unlockNow index
    // Prices without a check of their own.
    if (CarCurrentValue < 0 || static_cast<size_t>(CarCurrentValue) >= Prices.size()) {
        Log::Error("ShopManager on {}: Prices has no entry {}; nothing is bought", gameObject()->Path(),
                   CarCurrentValue);
        return;
    }
    // The cash now, not as it was when the shop opened: another store may have spent some since.
    Cash = Prefs::GetInt("Cash", 0);
    ShowCash();
    // Cash equal to the price is enough: 500 against a price of 500 buys the car and leaves 0.
    if (Cash < Prices[static_cast<size_t>(CarCurrentValue)]) return;
    unlockNow();
    // Run after the profile is written, so that the new ownership replaces Buy and the price with
    // Equip.
    checkweaponpref();
}

// Expects a valid index and sufficient cash, both checked by onBuyclick. For example, a stored "1"
// and a purchase of car 2 give "100" after the resize and "101" after the mark.
void ShopManager::unlockNow() {
    const size_t at = static_cast<size_t>(CarCurrentValue);
    std::string owned = Prefs::GetString(kOwnershipKey, kNoCarOwned);
    // A stored text cut short is filled with "not owned" back to one
    // character per car, so the purchase is kept and no other car changes.
    owned.resize(std::max({owned.size(), at + 1, size_t{kLastCar + 1}}), '0');
    owned[at] = '1';
    CarValue = owned;
    Prefs::SetString(kOwnershipKey, owned);
    // Reads the profile balance once more and subtracts from that, so the stored cash and the
    // member end up equal.
    Cash = SaturatingSub(Prefs::GetInt("Cash", 0), Prices[at]);
    ShowCash();
    Prefs::SetInt("Cash", Cash);
}

// Does not test ownership itself; it relies on checkweaponpref showing the Equip button only for
// an owned car.
void ShopManager::onEquipclick() {
    SetEquipLabel("Equiped");
    Prefs::SetInt(kEquippedKey, CarCurrentValue);
}

void ShopManager::onCarsClick() {
    SetActiveIfSet(Cars, true);
    SetActiveIfSet(Boards, false);
}

void ShopManager::onWeaponClick() {
    SetActiveIfSet(Boards, true);
    SetActiveIfSet(Cars, false);
}

// The shop's own object goes inactive first, yet the method runs on and still opens ChoseOne.
void ShopManager::OnWatchAd() {
    gameObject()->SetActive(false);
    SetActiveIfSet(ChoseOne, true);
}

void ShopManager::Describe(TypeInfo<ShopManager>& t) {
    t.Field("CashValue", &ShopManager::CashValue)
        .Field("Boards", &ShopManager::Boards)
        .Field("Cars", &ShopManager::Cars)
        .Field("ShopObjectTitle", &ShopManager::ShopObjectTitle)
        .Field("ShopObjectTitleNames", &ShopManager::ShopObjectTitleNames)
        .Field("Prices", &ShopManager::Prices)
        .Field("CarCurrentValue", &ShopManager::CarCurrentValue)
        .Field("Cash", &ShopManager::Cash)
        .Field("Buy", &ShopManager::Buy)
        .Field("Equip", &ShopManager::Equip)
        .Field("CarValue", &ShopManager::CarValue)
        .Field("price", &ShopManager::price)
        .Field("ChoseOne", &ShopManager::ChoseOne)
        .Method("onCarsClick", &ShopManager::onCarsClick)
        .Method("onWeaponClick", &ShopManager::onWeaponClick)
        .Method("OnNextClick", &ShopManager::OnNextClick)
        .Method("OnPreviousClick", &ShopManager::OnPreviousClick)
        .Method("onBuyclick", &ShopManager::onBuyclick)
        .Method("onEquipclick", &ShopManager::onEquipclick)
        .Method("OnWatchAd", &ShopManager::OnWatchAd);
}

}  // namespace wt
