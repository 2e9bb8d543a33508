#pragma once
// The ad mediation SDK: interstitials and rewarded videos with their events
// and impression data. Events arrive on the SDK's thread.
#include "platform/sdk/signal.h"

#include <optional>
#include <string>

namespace wt {

struct AdInfo {
    std::string adNetwork;
    std::string instanceName;
    std::string adUnit;  // the format, as the mediation network names it
    std::optional<double> revenue;
};

using OptionalAdInfo = std::optional<AdInfo>;

class MediationSdk {
public:
    virtual ~MediationSdk() = default;
    virtual void Init(const std::string& appKey) = 0;
    virtual bool Initialized() const = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(const std::string& placement = "DefaultRewardedVideo") = 0;
    virtual void LoadRewardedVideo() = 0;

    struct InterstitialEvents {
        Signal<OptionalAdInfo> AdReady;
        Signal<std::string> AdLoadFailed;
        Signal<OptionalAdInfo> AdOpened;
        Signal<OptionalAdInfo> AdClicked;
        Signal<std::string, OptionalAdInfo> AdShowFailed;
        Signal<OptionalAdInfo> AdShowSucceeded;
        Signal<OptionalAdInfo> AdClosed;
    } interstitial;

    struct RewardedEvents {
        Signal<OptionalAdInfo> AdAvailable;
        Signal<> AdUnavailable;
        Signal<OptionalAdInfo> AdOpened;
        Signal<OptionalAdInfo> AdClosed;
        Signal<std::string, OptionalAdInfo> AdRewarded;    // placement, info
        Signal<std::string, OptionalAdInfo> AdShowFailed;  // error, info
        Signal<std::string, OptionalAdInfo> AdClicked;     // placement, info
    } rewarded;

    // The mediation network serves no banners in this game, but its banner
    // events exist and are subscribed to.
    struct BannerEvents {
        Signal<OptionalAdInfo> AdLoaded;
        Signal<std::string> AdLoadFailed;
        Signal<OptionalAdInfo> AdClicked;
        Signal<OptionalAdInfo> AdScreenPresented;
        Signal<OptionalAdInfo> AdScreenDismissed;
        Signal<OptionalAdInfo> AdLeftApplication;
    } banner;
};

}  // namespace wt
