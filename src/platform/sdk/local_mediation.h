#pragma once
// The mediation SDK on the pretend network. After Init it fetches a rewarded
// video by itself, and again after each one is closed, as mediation
// networks do; interstitials come only when asked for.
#include "platform/sdk/local_context.h"
#include "platform/sdk/mediation.h"

#include <atomic>

namespace wt {

class LocalMediation : public MediationSdk {
public:
    explicit LocalMediation(LocalSdkContext& context);

    void Init(const std::string& appKey) override;
    bool Initialized() const override { return initialized_; }
    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return interstitialReady_; }
    void ShowInterstitial() override;
    bool IsRewardedVideoAvailable() const override { return rewardedAvailable_; }
    void ShowRewardedVideo(const std::string& placement) override;
    void LoadRewardedVideo() override;

private:
    OptionalAdInfo DrawInfo(const char* unit);

    LocalSdkContext& context_;
    std::atomic<bool> initialized_{false};
    std::atomic<bool> interstitialReady_{false};
    std::atomic<bool> rewardedAvailable_{false};
};

}  // namespace wt
