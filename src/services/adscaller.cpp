#include "services/adscaller.h"

#include "platform/core/clock.h"
#include "platform/core/reflection.h"
#include "services/ads_manager.h"

namespace wt {

void Adscaller::OnEnable() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    switch (type) {
        case Type::RectBanner:
            ads->Rect(true);
            break;
        case Type::Banner:
            ads->Banner(true);
            break;
        default:
            // Strictly later: a panel shown on the very first frame asks for nothing.
            if (Time::time() > tempDelay) {
                ads->Intersitial();
                tempDelay = Time::time() + kInterstitialSpacing;
            }
            break;
    }
}

void Adscaller::OnDisable() {
    if (type != Type::RectBanner) return;
    if (AdsManager* ads = AdsManager::Instance()) ads->Rect(false);
}

void Adscaller::Describe(TypeInfo<Adscaller>& t) {
    // Scene files keep "type" for the component's own type name, so they set this field as "adType".
    t.Field("tempDelay", &Adscaller::tempDelay).Field("type", &Adscaller::type).Field("adType", &Adscaller::type);
}

}  // namespace wt
