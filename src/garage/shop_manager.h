#pragma once
// The showroom: three cars shown one at a time, bought with cash and
// equipped, and a boards view the shop only shows and hides. Ownership is the
// profile text "CarValue" (one character per car, "1" owned), the equipped
// car the integer "crownvalueother".
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

#include <string>
#include <vector>

namespace wt {

class ShopManager : public Component {
public:
    Ref<Text> CashValue;
    Ref<GameObject> Boards;
    // Its children are the cars, in car order, one of them active.
    Ref<GameObject> Cars;
    Ref<Text> ShopObjectTitle;
    std::vector<std::string> ShopObjectTitleNames;
    std::vector<int> Prices;
    int CarCurrentValue = 0;
    int Cash = 0;
    Ref<GameObject> Buy;
    // Its first child carries the "Equip" / "Equiped" label.
    Ref<GameObject> Equip;
    std::string CarValue;
    Ref<Text> price;
    Ref<GameObject> ChoseOne;

    void onCarsClick();
    void onWeaponClick();
    // Paging stops at the first and the last car; it does not wrap.
    void OnNextClick();
    void OnPreviousClick();
    // Not enough cash: nothing happens.
    void onBuyclick();
    void onEquipclick();
    // Closes the shop and opens ChoseOne; no advert is asked for here.
    void OnWatchAd();

    static void Describe(TypeInfo<ShopManager>& t);

protected:
    void Start() override;
    void Update() override;

private:
    static constexpr int kLastCar = 2;

    void checkweaponpref();
    void unlockNow();
    void Page(int step);
    void SetEquipLabel(const std::string& text) const;
    void ShowCar(int index, bool active) const;
    void ShowCash() const;
};

}  // namespace wt
