#pragma once
// Lets a panel ask for its own advert by being shown: a rectangle banner
// (gone again when the panel closes), a top banner, or an interstitial at
// most once every 3 s of game time per component.
#include "platform/core/component.h"
#include "platform/core/field_traits.h"

namespace wt {

class Adscaller : public Component {
public:
    enum class Type { Interstitial = 0, Banner = 1, RectBanner = 2 };
    static constexpr float kInterstitialSpacing = 3.f;

    // Set in the scene.
    float tempDelay = 0;
    Type type = Type::Interstitial;

    static void Describe(TypeInfo<Adscaller>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace wt

WT_ENUM_NAMES(wt::Adscaller::Type, {"Interstitial", wt::Adscaller::Type::Interstitial},
              {"Banner", wt::Adscaller::Type::Banner}, {"RectBanner", wt::Adscaller::Type::RectBanner});
