#pragma once
// Drives the mobile ads network for the façade: configures and starts it
// once consent allows, and owns its five formats (top banner, rectangle,
// interstitial, rewarded, app-open). Keeps one loaded advert of each
// full-screen format, reloads after every show and shows the app-open
// advert when the app comes back to the foreground, unless one of its own
// full-screen adverts has just been up. Sits on the façade's object.
#include "platform/core/component.h"
#include "platform/sdk/app_state.h"
#include "platform/sdk/mobile_ads.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace wt {

class AdsManager;

class GoogleAdMobController : public Component {
public:
    class Interstitial {
    public:
        explicit Interstitial(GoogleAdMobController& owner) : owner_(owner) {}
        FullScreenAdPtr interstitialAd;

        void RequestAndLoadInterstitialAd();
        // True when an advert is held and can be shown; otherwise starts a load.
        bool HasInterstitial();
        void ShowInterstitialAd();

    private:
        void RegisterEventHandlers(const FullScreenAdPtr& ad);
        GoogleAdMobController& owner_;
    };

    class Rewarded {
    public:
        explicit Rewarded(GoogleAdMobController& owner) : owner_(owner) {}
        FullScreenAdPtr rewardedAd;

        void RequestAndLoadRewardedAd();
        bool HasRewarded();
        void ShowRewardedAd();

    private:
        void RegisterEventHandlers(const FullScreenAdPtr& ad);
        GoogleAdMobController& owner_;
    };

    GoogleAdMobController() : interstitial(*this), rewarded(*this) {}
    GoogleAdMobController(const GoogleAdMobController&) = delete;
    GoogleAdMobController& operator=(const GoogleAdMobController&) = delete;

    std::shared_ptr<BannerView> bannerView;
    std::shared_ptr<BannerView> rectBannerView;
    bool isInitialize = false;
    Interstitial interstitial;
    Rewarded rewarded;
    FullScreenAdPtr appOpenAd;

    void OnStart();
    void RequestBannerAd();
    void DestroyBannerAd();
    void RequestRectBannerAd();
    void DestroyRectBannerAd();
    void RequestAndLoadInterstitialAd() { interstitial.RequestAndLoadInterstitialAd(); }
    bool HasInterstitial() { return interstitial.HasInterstitial(); }
    void ShowInterstitialAd();
    void RequestAndLoadRewardedAd() { rewarded.RequestAndLoadRewardedAd(); }
    bool HasRewarded() { return rewarded.HasRewarded(); }
    void ShowRewardedAd();
    void LoadAppOpenAd();
    void ShowAppOpenAd();
    void OnTestSuite();

    static void Describe(TypeInfo<GoogleAdMobController>& t);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The block of the next app-open advert; the flag lives in the façade.
    bool appOpenAdsBlock() const;
    void appOpenAdsBlock(bool value);

    void RegisterEventHandlers(const FullScreenAdPtr& ad);
    void BannerEvent();
    AdRequest CreateAdRequest() const;
    static void HandleInitCompleteAction(Ref<GoogleAdMobController> self, MobileAdsSdk* sdk,
                                         const InitializationStatus& status);
    void OnAppStateChanged(AppState state);
    Routine ShowAppOpenAdWithDelay();

    uint64_t appStateToken_ = 0;
    AppStateNotifier* appStateNotifier_ = nullptr;
};

}  // namespace wt
