/*
 * Simulates a mobile ads SDK with random draws. Load draws the outcome at once and, after the
 * latency, hands its callback a full-screen advert or an error; banners are created first and then
 * loaded through their own LoadAd. Showing puts a panel on the overlay, and the panel's callbacks
 * become events on the network's thread. Overlay and configuration belong to the main thread, so
 * drawn values are copied into the queued work. Initialize must have completed before Load can
 * succeed.
 */
#include "platform/sdk/local_mobile_ads.h"

#include "platform/core/log.h"

#include <cmath>

namespace wt {
namespace {

const char* FormatName(AdFormat f) {
    switch (f) {
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::AppOpen:
            return "app open";
        case AdFormat::Banner:
            return "banner";
        case AdFormat::Rect:
            return "medium rectangle";
        default:
            return "advert";
    }
}

const char* PanelName(AdFormat f) {
    switch (f) {
        case AdFormat::Rewarded:
            return "Rewarded";
        case AdFormat::AppOpen:
            return "AppOpen";
        default:
            return "Interstitial";
    }
}

AdValue DrawValue(LocalNetwork& network) {
    // Rounded to a whole number because the value is an integer: a draw of 1234.6 becomes 1235.
    return {static_cast<int64_t>(std::llround(network.Uniform(1000, 50000))), "USD"};
}

// One loaded advert, good for one show. It has to be owned by a shared_ptr, as Load makes it,
// because ShowWith calls shared_from_this; the panel's callbacks and the queued events hold that
// pointer, so the advert lives until they are done, even if the game lets go of it.
class LocalFullScreenAd : public FullScreenAd, public std::enable_shared_from_this<LocalFullScreenAd> {
public:
    LocalFullScreenAd(LocalSdkContext& context, AdFormat format, std::string unit, uint64_t serial)
        : context_(context), format_(format), unit_(std::move(unit)), serial_(serial) {}

    AdFormat format() const override { return format_; }
    bool CanShowAd() const override { return !shown_ && !destroyed_; }
    void Show() override { ShowWith(nullptr); }
    void Show(std::function<void(AdReward)> onReward) override { ShowWith(std::move(onReward)); }
    // Bars a later show and nothing more; a panel already open stays and still sends its events.
    void Destroy() override { destroyed_ = true; }
    std::string ResponseInfo() const override {
        return "{ResponseId: local-" + std::to_string(serial_) + ", Adapter: local, AdUnit: " + MaskIdentifier(unit_) +
               "}";
    }

private:
    void ShowWith(std::function<void(AdReward)> onReward) {
        auto self = shared_from_this();
        if (!CanShowAd()) {
            const std::string why = destroyed_ ? "The ad has been destroyed." : "The ad has already been shown.";
            context_.Deliver([self, why] { self->OnAdFullScreenContentFailed.Emit(why); });
            return;
        }
        // Set before the draw below, so an advert that fails to open is used up too, and a retry
        // reports that it has already been shown.
        shown_ = true;
        if (context_.network.Chance(context_.config.failToOpen)) {
            const std::string why = context_.ErrorText();
            context_.Deliver([self, why] { self->OnAdFullScreenContentFailed.Emit(why); });
            return;
        }
        const AdValue value = DrawValue(context_.network);
        AdOverlay::FullScreen panel;
        panel.name = PanelName(format_);
        panel.label = std::string("Test advert: ") + FormatName(format_);
        panel.countdown = context_.config.Countdown(format_);
        // Show() passes nullptr, which makes an empty function, so no reward step is attached.
        // With a handler, the reward follows the countdown, not the closing.
        if (onReward)
            panel.onCountdownEnd = [self, onReward] {
                self->context_.Deliver([onReward] { onReward(AdReward{"Reward", 1}); });
            };
        panel.onClose = [self] { self->context_.Deliver([self] { self->OnAdFullScreenContentClosed.Emit(); }); };
        panel.onClick = [self] { self->context_.Deliver([self] { self->OnAdClicked.Emit(); }); };
        context_.overlay.ShowFullScreen(std::move(panel));
        // One piece of work for all three, so that subscribers get them in this order.
        context_.Deliver([self, value] {
            self->OnAdFullScreenContentOpened.Emit();
            self->OnAdImpressionRecorded.Emit();
            self->OnAdPaid.Emit(value);
        });
    }

    LocalSdkContext& context_;
    const AdFormat format_;
    const std::string unit_;
    const uint64_t serial_;
    std::atomic<bool> shown_{false};
    std::atomic<bool> destroyed_{false};
};

// A banner or rectangle that stays on the overlay until Destroy. Queued work holds weak pointers,
// so a pending load does not keep alive a view the game has dropped.
class LocalBannerView : public BannerView, public std::enable_shared_from_this<LocalBannerView> {
public:
    LocalBannerView(LocalSdkContext& context, std::string unit, AdSize size, AdPosition position)
        : context_(context), unit_(std::move(unit)), size_(size), position_(position) {}
    ~LocalBannerView() override = default;

    void LoadAd(const AdRequest&) override {
        if (destroyed_) return;
        // The position picks the format and so the fill rate: Top is a banner, any other a
        // rectangle. Present makes the same choice for the panel.
        const AdFormat format = position_ == AdPosition::Top ? AdFormat::Banner : AdFormat::Rect;
        const bool filled = context_.network.Chance(context_.config.Fill(format));
        const std::string error = filled ? "" : context_.ErrorText();
        const AdValue value = DrawValue(context_.network);
        std::weak_ptr<LocalBannerView> weak = shared_from_this();
        context_.DeliverLater([weak, filled, error, value] {
            auto self = weak.lock();
            // The view may have been dropped or destroyed while the latency ran; then no event is
            // sent.
            if (!self || self->destroyed_) return;
            if (!filled) {
                self->OnBannerAdLoadFailed.Emit(error);
                return;
            }
            // The view draws itself on the main loop.
            self->context_.toMain([weak] {
                if (auto s = weak.lock()) s->Present();
            });
            self->OnBannerAdLoaded.Emit();
            self->OnAdImpressionRecorded.Emit();
            self->OnAdPaid.Emit(value);
        });
    }

    void Destroy() override {
        // Keeps a load under way, or a Present waiting for the main loop, from putting up a panel
        // afterwards.
        destroyed_ = true;
        if (panel_) context_.overlay.Remove(panel_);
        panel_ = 0;
    }

private:
    void Present() {
        // A repeated load keeps the first panel; a second would overwrite the only id that Destroy
        // can remove.
        if (destroyed_ || panel_) return;
        const bool top = position_ == AdPosition::Top;
        panel_ = context_.overlay.ShowBanner(top ? "Banner" : "Rect",
                                             std::string("Test advert: ") + (top ? "banner" : "medium rectangle"),
                                             size_, position_);
    }

    LocalSdkContext& context_;
    const std::string unit_;
    const AdSize size_;
    const AdPosition position_;
    std::atomic<bool> destroyed_{false};
    AdOverlay::Id panel_ = 0;  // main thread only
};

}  // namespace

LocalMobileAds::LocalMobileAds(LocalSdkContext& context) : context_(context) {
    // App state changes take the same queue as the adverts' events, so subscribers are called on
    // the network's thread and not on the reporter's.
    appState_.SetDelivery([this](std::function<void()> emit) { context_.Deliver(std::move(emit)); });
}

void LocalMobileAds::SetiOSAppPauseOnBackground(bool) {}  // nothing to pause on this system

void LocalMobileAds::SetRequestConfiguration(RequestConfiguration configuration) {
    requestConfiguration_ = std::move(configuration);
    Log::Debug("mobile ads: {} test device(s)", requestConfiguration_.testDeviceIds.size());
}

void LocalMobileAds::Initialize(std::function<void(InitializationStatus)> onComplete) {
    context_.DeliverLater([this, onComplete] {
        // Set only when the latency has passed: a Load made right after Initialize still gets the
        // error.
        initialized_ = true;
        if (onComplete) onComplete(InitializationStatus{"local network ready"});
    });
}

void LocalMobileAds::ExecuteOnMainThread(std::function<void()> action) { context_.toMain(std::move(action)); }

void LocalMobileAds::OpenAdInspector(std::function<void(std::optional<std::string>)> onClosed) {
    // Borrows the review form's closing time, 3 seconds by default.
    context_.overlay.ShowForm("AdInspector", "Ad inspector", context_.config.reviewSeconds, [this, onClosed] {
        context_.Deliver([onClosed] {
            if (onClosed) onClosed(std::nullopt);
        });
    });
}

void LocalMobileAds::Load(AdFormat format, const std::string& adUnitId, const AdRequest&, AdLoadCallback onLoaded) {
    // Nothing is fetched for a player who has not let the game ask for adverts.
    if (!initialized_) {
        context_.DeliverLater([onLoaded] {
            if (onLoaded) onLoaded(nullptr, std::string("The mobile ads SDK is not initialized."));
        });
        return;
    }
    const bool filled = context_.network.Chance(context_.config.Fill(format));
    const std::string error = filled ? "" : context_.ErrorText();
    // An unfilled request uses up a number as well, so the numbers in ResponseInfo can have gaps.
    const uint64_t serial = ++serial_;
    // Each advert keeps a reference to this context, which must therefore outlive it; the lambda
    // needs nothing else of this object.
    LocalSdkContext* context = &context_;
    context_.DeliverLater([context, format, adUnitId, serial, filled, error, onLoaded] {
        if (!onLoaded) return;
        if (filled)
            onLoaded(std::make_shared<LocalFullScreenAd>(*context, format, adUnitId, serial), std::nullopt);
        else
            onLoaded(nullptr, error);
    });
}

std::shared_ptr<BannerView> LocalMobileAds::CreateBanner(const std::string& adUnitId, AdSize size,
                                                         AdPosition position) {
    // The view puts nothing on the overlay until LoadAd is called and filled.
    return std::make_shared<LocalBannerView>(context_, adUnitId, size, position);
}

}  // namespace wt
