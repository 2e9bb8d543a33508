/*
 * Plays a mediation network with random draws: a load decides at once whether it is filled and
 * reports after the configured latency, and a show puts a panel on the overlay whose callbacks
 * become events. Events go through the context's queue, not out of the call itself. Init has to
 * come first; a filled load sets a ready flag and a show clears it.
 */
#include "platform/sdk/local_mediation.h"

#include "platform/core/log.h"

namespace wt {

LocalMediation::LocalMediation(LocalSdkContext& context) : context_(context) {}

OptionalAdInfo LocalMediation::DrawInfo(const char* unit) {
    AdInfo info{"local", "Local test instance", unit, std::nullopt};
    if (context_.network.Chance(context_.config.revenueChance)) info.revenue = context_.network.Uniform(0.0005, 0.02);
    return info;
}

void LocalMediation::Init(const std::string& appKey) {
    Log::Debug("mediation: initialised with application key {}", MaskIdentifier(appKey));
    initialized_ = true;
    // Needs initialized_ set first, or it would return without loading.
    LoadRewardedVideo();
}

void LocalMediation::LoadInterstitial() {
    if (!initialized_) {
        context_.Deliver([this] { interstitial.AdLoadFailed.Emit("The mediation SDK is not initialised"); });
        return;
    }
    // Fill, error and info are all drawn here, since the configuration is for the main thread and
    // the lambda runs on the network's thread.
    const bool filled = context_.network.Chance(context_.config.Fill(AdFormat::MediationInterstitial));
    const std::string error = filled ? "" : context_.ErrorText();
    const OptionalAdInfo info = DrawInfo("interstitial");
    context_.DeliverLater([this, filled, error, info] {
        if (!filled) {
            interstitial.AdLoadFailed.Emit(error);
            return;
        }
        // Set before the event, so that a subscriber asking IsInterstitialReady gets true.
        interstitialReady_ = true;
        interstitial.AdReady.Emit(info);
    });
}

void LocalMediation::ShowInterstitial() {
    if (!interstitialReady_) {
        context_.Deliver([this] { interstitial.AdShowFailed.Emit("No ads to show", std::nullopt); });
        return;
    }
    // One load pays for one show: a second call fails until another load is filled.
    interstitialReady_ = false;
    const OptionalAdInfo info = DrawInfo("interstitial");
    AdOverlay::FullScreen panel;
    panel.name = "Interstitial";
    panel.label = "Test advert: interstitial (mediation)";
    // The seconds table has five entries and none for the mediation formats, so the plain format
    // is asked for, whose entry is 5 by default.
    panel.countdown = context_.config.Countdown(AdFormat::Interstitial);
    panel.onClose = [this, info] { context_.Deliver([this, info] { interstitial.AdClosed.Emit(info); }); };
    panel.onClick = [this, info] { context_.Deliver([this, info] { interstitial.AdClicked.Emit(info); }); };
    context_.overlay.ShowFullScreen(std::move(panel));
    context_.Deliver([this, info] {
        interstitial.AdOpened.Emit(info);
        interstitial.AdShowSucceeded.Emit(info);
    });
}

void LocalMediation::LoadRewardedVideo() {
    if (!initialized_) return;
    const bool filled = context_.network.Chance(context_.config.Fill(AdFormat::MediationRewarded));
    const OptionalAdInfo info = DrawInfo("rewarded_video");
    context_.DeliverLater([this, filled, info] {
        // An unfilled load also takes away a video that was available before.
        rewardedAvailable_ = filled;
        if (filled)
            rewarded.AdAvailable.Emit(info);
        else
            rewarded.AdUnavailable.Emit();
    });
}

void LocalMediation::ShowRewardedVideo(const std::string& placement) {
    if (!rewardedAvailable_) {
        context_.Deliver([this] { rewarded.AdShowFailed.Emit("No ads to show", std::nullopt); });
        return;
    }
    rewardedAvailable_ = false;
    const OptionalAdInfo info = DrawInfo("rewarded_video");
    AdOverlay::FullScreen panel;
    panel.name = "Rewarded";
    panel.label = "Test advert: rewarded video (mediation)";
    panel.countdown = context_.config.Countdown(AdFormat::Rewarded);
    // The reward comes from the end of the countdown, not from closing the panel.
    panel.onCountdownEnd = [this, placement, info] {
        context_.Deliver([this, placement, info] { rewarded.AdRewarded.Emit(placement, info); });
    };
    panel.onClose = [this, info] {
        context_.Deliver([this, info] { rewarded.AdClosed.Emit(info); });
        // Fetches the next video, as the show has used up the last one.
        LoadRewardedVideo();
    };
    panel.onClick = [this, placement, info] {
        context_.Deliver([this, placement, info] { rewarded.AdClicked.Emit(placement, info); });
    };
    context_.overlay.ShowFullScreen(std::move(panel));
    context_.Deliver([this, info] { rewarded.AdOpened.Emit(info); });
}

}  // namespace wt
