#pragma once
// The mobile ads SDK as the game uses it: configuration and initialisation,
// a main-thread executor, the ad inspector, banner views and the three
// full-screen formats. Load completions, advert events and rewards arrive
// on the SDK's own thread; only the executor runs on the main loop.
#include "platform/sdk/ads_config.h"
#include "platform/sdk/app_state.h"
#include "platform/sdk/signal.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace wt {

struct AdRequest {
    std::vector<std::string> keywords;
};

struct AdValue {
    int64_t value = 0;  // in millionths of the currency
    std::string currencyCode;
};

struct AdReward {
    std::string type;
    double amount = 0;
};

struct RequestConfiguration {
    std::vector<std::string> testDeviceIds;
    int tagForChildDirectedTreatment = -1;  // unspecified
};

struct InitializationStatus {
    std::string description;
};

enum class AdPosition { Top, BottomLeft };

struct AdSize {
    int width = 0;
    int height = 0;
    static constexpr AdSize Banner() { return {320, 50}; }
    static constexpr AdSize MediumRectangle() { return {300, 250}; }
};

class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    virtual AdFormat format() const = 0;
    // Loaded, not shown yet and not destroyed.
    virtual bool CanShowAd() const = 0;
    virtual void Show() = 0;
    // The rewarded format: `onReward` runs when the user has earned it.
    virtual void Show(std::function<void(AdReward)> onReward) = 0;
    virtual void Destroy() = 0;
    virtual std::string ResponseInfo() const = 0;

    Signal<AdValue> OnAdPaid;
    Signal<> OnAdImpressionRecorded;
    Signal<> OnAdClicked;
    Signal<> OnAdFullScreenContentOpened;
    Signal<> OnAdFullScreenContentClosed;
    Signal<std::string> OnAdFullScreenContentFailed;
};

using FullScreenAdPtr = std::shared_ptr<FullScreenAd>;
// Either an advert, or none and an error text.
using AdLoadCallback = std::function<void(FullScreenAdPtr, std::optional<std::string>)>;

class BannerView {
public:
    virtual ~BannerView() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    // Takes the banner off the screen; harmless twice.
    virtual void Destroy() = 0;

    Signal<> OnBannerAdLoaded;
    Signal<std::string> OnBannerAdLoadFailed;
    Signal<AdValue> OnAdPaid;
    Signal<> OnAdImpressionRecorded;
    Signal<> OnAdClicked;
    Signal<> OnAdFullScreenContentOpened;
    Signal<> OnAdFullScreenContentClosed;
};

class MobileAdsSdk {
public:
    virtual ~MobileAdsSdk() = default;
    // Pauses the app while a full-screen advert shows, where the system allows it.
    virtual void SetiOSAppPauseOnBackground(bool pause) = 0;
    virtual void SetRequestConfiguration(RequestConfiguration configuration) = 0;
    virtual void Initialize(std::function<void(InitializationStatus)> onComplete) = 0;
    // Runs `action` on the next frame of the main loop.
    virtual void ExecuteOnMainThread(std::function<void()> action) = 0;
    virtual void OpenAdInspector(std::function<void(std::optional<std::string>)> onClosed) = 0;
    // Interstitial, Rewarded or AppOpen.
    virtual void Load(AdFormat format, const std::string& adUnitId, const AdRequest& request,
                      AdLoadCallback onLoaded) = 0;
    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size, AdPosition position) = 0;
    virtual AppStateNotifier& AppStateEvents() = 0;
};

}  // namespace wt
