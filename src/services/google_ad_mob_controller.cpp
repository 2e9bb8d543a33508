/*
 * Runs the ad formats over the mobile ads SDK, from configuration through loading and showing to
 * reloading. OnStart begins initialisation; its completion sets isInitialize and starts the first
 * requests. SDK results and events pass through HandOver, so the advert pointers are changed on
 * the main loop and not on the SDK's thread. Each full-screen format holds at most one advert, and
 * a new load first destroys the old one. The façade supplies the unit identifiers and keeps the
 * flag with which an interstitial or rewarded show holds back the next app-open advert.
 */
#include "services/google_ad_mob_controller.h"

#include "platform/core/log.h"
#include "platform/core/reflection.h"
#include "platform/sdk/sdk.h"
#include "services/ads_manager.h"
#include "services/hand_over.h"

#include <algorithm>

namespace wt {
namespace {

using Controller = GoogleAdMobController;

// Cuts blanks at both ends, so " ab\n" gives "ab". The backward search stops at begin; for a text
// of blanks alone both ends meet there and the result is empty, not a reversed range.
std::string Trimmed(const std::string& text) {
    const auto blank = [](unsigned char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    auto begin = std::find_if_not(text.begin(), text.end(), blank);
    auto end = std::find_if_not(text.rbegin(), std::string::const_reverse_iterator(begin), blank).base();
    return std::string(begin, end);
}

// The ad unit identifiers live on the façade; each use reads them afresh.
std::string UnitId(std::string AdsManager::*field) {
    // The argument is a pointer to one of the façade's string members, so one function serves
    // every format. Without a façade the identifier is empty.
    AdsManager* ads = AdsManager::Instance();
    return ads ? Trimmed(ads->*field) : std::string();
}

std::string ErrorText(const std::optional<std::string>& error) { return error.value_or(""); }

// The handlers that only write a line, for one format ("Interstitial ad", "Rewarded ad", "App open ad").
void SubscribeLogLines(Controller& owner, FullScreenAd& ad, const std::string& what) {
    // The lambdas copy what, because the events fire long after this call has returned.
    ad.OnAdPaid.Add(HandOver<Controller, AdValue>(owner, [what](Controller&, const AdValue& paid) {
        Log::Info("{} paid {} {}.", what, paid.value, paid.currencyCode);
    }));
    ad.OnAdImpressionRecorded.Add(
        HandOver<Controller>(owner, [what](Controller&) { Log::Info(what + " recorded an impression."); }));
    ad.OnAdClicked.Add(HandOver<Controller>(owner, [what](Controller&) { Log::Info(what + " was clicked."); }));
    ad.OnAdFullScreenContentOpened.Add(
        HandOver<Controller>(owner, [what](Controller&) { Log::Info(what + " full screen content opened."); }));
}

}  // namespace

// --- start and end -------------------------------------------------------

void Controller::Start() {
    // The copy of a façade that is removing itself stays silent.
    AdsManager* ads = AdsManager::Instance();
    if (ads && ads->gameObject() != gameObject()) return;
    if (AppStateNotifier* notifier = Sdk::AppState()) {
        appStateNotifier_ = notifier;
        // The token is kept because OnDestroy needs it to remove exactly this handler.
        appStateToken_ = notifier->AppStateChanged.Add(HandOver<Controller, AppState>(
            *this, [](Controller& self, AppState state) { self.OnAppStateChanged(state); }));
    }
}

void Controller::OnDestroy() {
    // The stored pointer is compared with the SDK's current notifier before it is used, so a
    // notifier that has been replaced or taken away is never dereferenced.
    if (appStateNotifier_ && appStateNotifier_ == Sdk::AppState())
        appStateNotifier_->AppStateChanged.Remove(appStateToken_);
    appStateNotifier_ = nullptr;
}

// Without a façade the block reads as false, and the setter below drops its value.
bool Controller::appOpenAdsBlock() const {
    AdsManager* ads = AdsManager::Instance();
    return ads && ads->IsAdShow;
}

void Controller::appOpenAdsBlock(bool value) {
    if (AdsManager* ads = AdsManager::Instance()) ads->IsAdShow = value;
}

// --- configuration and initialisation --------------------------------------

void Controller::OnStart() {
    MobileAdsSdk* sdk = Sdk::MobileAds();
    if (!sdk) return;
    sdk->SetiOSAppPauseOnBackground(true);
    RequestConfiguration configuration;
    configuration.testDeviceIds = {"SIMULATOR"};
    if (const AdsConfig* config = Sdk::Config(); config && !config->testDeviceId.empty())
        configuration.testDeviceIds.push_back(config->testDeviceId);
    configuration.tagForChildDirectedTreatment = -1;
    // The configuration is handed over before Initialize, so it is in place when the first
    // requests go out.
    sdk->SetRequestConfiguration(configuration);
    // Initialisation may finish after this component is gone, so the callback carries a Ref, which
    // is resolved only once it runs on the main loop.
    Ref<Controller> self(this);
    sdk->Initialize([self, sdk](InitializationStatus status) { HandleInitCompleteAction(self, sdk, status); });
}

// Runs on the SDK's thread: it touches nothing but the executor, which
// brings the first requests to the main loop on its next frame.
void Controller::HandleInitCompleteAction(Ref<Controller> self, MobileAdsSdk* sdk, const InitializationStatus&) {
    sdk->ExecuteOnMainThread([self] {
        Controller* c = self.Get();
        if (!c) return;
        // Must come before the requests: RequestBannerAd returns at once while this is false, and
        // so does each show method.
        c->isInitialize = true;
        c->RequestBannerAd();
        c->interstitial.RequestAndLoadInterstitialAd();
        c->rewarded.RequestAndLoadRewardedAd();
        c->LoadAppOpenAd();
        // The first start goes through the same delayed attempt as a return to the foreground.
        c->StartRoutine(c->ShowAppOpenAdWithDelay());
    });
}

// Carries the configured keyword, or "game" when there is no config or the keyword is empty.
// Banners and interstitials use it; rewarded and app-open loads send a plain AdRequest.
AdRequest Controller::CreateAdRequest() const {
    AdRequest request;
    const AdsConfig* config = Sdk::Config();
    request.keywords.push_back(config && !config->keyword.empty() ? config->keyword : "game");
    return request;
}

// --- banners -------------------------------------------------------------

void Controller::RequestBannerAd() {
    if (!isInitialize) return;
    MobileAdsSdk* sdk = Sdk::MobileAds();
    if (!sdk) return;
    // The old banner is destroyed first, so repeated requests never stack two of them on the
    // screen.
    DestroyBannerAd();
    bannerView = sdk->CreateBanner(UnitId(&AdsManager::admobBannerID), AdSize::Banner(), AdPosition::Top);
    bannerView->LoadAd(CreateAdRequest());
    BannerEvent();
}

void Controller::DestroyBannerAd() {
    if (bannerView) bannerView->Destroy();
    bannerView.reset();
}

// Needs bannerView to be set, since it is dereferenced unchecked. The generic lambda takes any
// arguments, so one empty handler fits events with a value, with an error text or with nothing.
void Controller::BannerEvent() {
    BannerView& b = *bannerView;
    auto nothing = [](Controller&, const auto&...) {};
    b.OnBannerAdLoaded.Add(HandOver<Controller>(*this, nothing));
    b.OnBannerAdLoadFailed.Add(HandOver<Controller, std::string>(*this, nothing));
    b.OnAdPaid.Add(HandOver<Controller, AdValue>(*this, nothing));
    b.OnAdImpressionRecorded.Add(HandOver<Controller>(*this, nothing));
    b.OnAdClicked.Add(HandOver<Controller>(*this, nothing));
    b.OnAdFullScreenContentOpened.Add(HandOver<Controller>(*this, nothing));
    b.OnAdFullScreenContentClosed.Add(HandOver<Controller>(*this, nothing));
}

// The rectangle is not among the first requests after initialisation; it loads only when asked
// for, and with no event handlers.
void Controller::RequestRectBannerAd() {
    if (!isInitialize) return;
    MobileAdsSdk* sdk = Sdk::MobileAds();
    if (!sdk) return;
    DestroyRectBannerAd();
    rectBannerView =
        sdk->CreateBanner(UnitId(&AdsManager::admobRectID), AdSize::MediumRectangle(), AdPosition::BottomLeft);
    rectBannerView->LoadAd(CreateAdRequest());
}

void Controller::DestroyRectBannerAd() {
    if (rectBannerView) rectBannerView->Destroy();
    rectBannerView.reset();
}

// --- interstitial --------------------------------------------------------

void Controller::Interstitial::RequestAndLoadInterstitialAd() {
    // The held advert goes before its replacement has arrived, so until the load succeeds there is
    // nothing to show.
    if (interstitialAd) {
        interstitialAd->Destroy();
        interstitialAd.reset();
    }
    Log::Info("Loading the interstitial ad.");
    MobileAdsSdk* sdk = Sdk::MobileAds();
    if (!sdk) return;
    // The result is wrapped for owner_, since that is the component whose lifetime HandOver can
    // watch; a result that comes after its end is dropped.
    sdk->Load(AdFormat::Interstitial, UnitId(&AdsManager::admobInterstitialID), owner_.CreateAdRequest(),
              HandOver<Controller, FullScreenAdPtr, std::optional<std::string>>(
                  owner_, [](Controller& c, const FullScreenAdPtr& ad, const std::optional<std::string>& error) {
                      // An advert that comes along with an error counts as failed too. Nothing is
                      // retried here: the next call that finds no advert ready starts another
                      // load.
                      if (!ad || error) {
                          Log::Error("interstitial ad failed to load an ad with error : " + ErrorText(error));
                          return;
                      }
                      Log::Info("Interstitial ad loaded with response : " + ad->ResponseInfo());
                      c.interstitial.interstitialAd = ad;
                  }));
}

// Not a pure query: each false answer issues another load and discards a held advert that cannot
// be shown. Calling it every frame would keep restarting the load.
bool Controller::Interstitial::HasInterstitial() {
    if (interstitialAd && interstitialAd->CanShowAd()) return true;
    RequestAndLoadInterstitialAd();
    return false;
}

void Controller::Interstitial::ShowInterstitialAd() {
    if (interstitialAd && interstitialAd->CanShowAd()) {
        Log::Info("Showing interstitial ad.");
        interstitialAd->Show();
    } else {
        Log::Error("Interstitial ad is not ready yet.");
    }
    if (interstitialAd) RegisterEventHandlers(interstitialAd);
}

void Controller::Interstitial::RegisterEventHandlers(const FullScreenAdPtr& ad) {
    SubscribeLogLines(owner_, *ad, "Interstitial ad");
    // Once closed, the shown advert is destroyed and the next one requested straight away, so that
    // it can be ready before the next show.
    ad->OnAdFullScreenContentClosed.Add(HandOver<Controller>(owner_, [](Controller& c) {
        Log::Info("Interstitial ad full screen content closed.");
        if (c.interstitial.interstitialAd) c.interstitial.interstitialAd->Destroy();
        c.interstitial.interstitialAd.reset();
        c.interstitial.RequestAndLoadInterstitialAd();
    }));
    // No explicit destroy is needed in this handler, as the load itself disposes of the advert
    // still held.
    ad->OnAdFullScreenContentFailed.Add(
        HandOver<Controller, std::string>(owner_, [](Controller& c, const std::string& error) {
            Log::Error("Interstitial ad failed to open full screen content with error : " + error);
            c.interstitial.RequestAndLoadInterstitialAd();
        }));
}

void Controller::ShowInterstitialAd() {
    if (!isInitialize) return;
    // With nothing ready this call only starts a load. It returns before the block is set, so an
    // advert that never appeared does not cost the player's next app-open advert its turn.
    if (!interstitial.interstitialAd || !interstitial.interstitialAd->CanShowAd()) {
        interstitial.RequestAndLoadInterstitialAd();
        return;
    }
    // Set before showing, so it is already in place when the app returns to the foreground. That
    // return's ShowAppOpenAd finds true, sets it to false and shows nothing; the return after that
    // may show an app-open advert again.
    appOpenAdsBlock(true);
    interstitial.ShowInterstitialAd();
}

// --- rewarded ------------------------------------------------------------

void Controller::Rewarded::RequestAndLoadRewardedAd() {
    if (rewardedAd) {
        rewardedAd->Destroy();
        rewardedAd.reset();
    }
    Log::Info("Loading the rewarded ad.");
    MobileAdsSdk* sdk = Sdk::MobileAds();
    if (!sdk) return;
    sdk->Load(AdFormat::Rewarded, UnitId(&AdsManager::admobRewardedID), AdRequest{},
              HandOver<Controller, FullScreenAdPtr, std::optional<std::string>>(
                  owner_, [](Controller& c, const FullScreenAdPtr& ad, const std::optional<std::string>& error) {
                      if (!ad || error) {
                          Log::Error("Rewarded ad failed to load an ad with error : " + ErrorText(error));
                          return;
                      }
                      Log::Info("Rewarded ad loaded with response : " + ad->ResponseInfo());
                      c.rewarded.rewardedAd = ad;
                      // Handlers are attached once, as the advert arrives, so showing it needs no
                      // further setup.
                      c.rewarded.RegisterEventHandlers(ad);
                  }));
}

// Has the same side effect as HasInterstitial: a false answer drops an advert that cannot be shown
// and starts a load.
bool Controller::Rewarded::HasRewarded() {
    if (rewardedAd && rewardedAd->CanShowAd()) return true;
    RequestAndLoadRewardedAd();
    return false;
}

void Controller::Rewarded::ShowRewardedAd() {
    if (!rewardedAd) return;
    // This handler is for the earned reward only. It tells the façade through ActionCallBack(true)
    // and then asks for the next advert.
    rewardedAd->Show(HandOver<Controller, AdReward>(owner_, [](Controller& c, const AdReward&) {
        if (AdsManager* ads = AdsManager::Instance()) ads->ActionCallBack(true);
        c.rewarded.RequestAndLoadRewardedAd();
    }));
}

// Closing and failing both lead to a new load, but neither reports to the façade: a player who
// closes early without a reward triggers no ActionCallBack from here.
void Controller::Rewarded::RegisterEventHandlers(const FullScreenAdPtr& ad) {
    SubscribeLogLines(owner_, *ad, "Rewarded ad");
    ad->OnAdFullScreenContentClosed.Add(
        HandOver<Controller>(owner_, [](Controller& c) { c.rewarded.RequestAndLoadRewardedAd(); }));
    ad->OnAdFullScreenContentFailed.Add(HandOver<Controller, std::string>(
        owner_, [](Controller& c, const std::string&) { c.rewarded.RequestAndLoadRewardedAd(); }));
}

void Controller::ShowRewardedAd() {
    if (!isInitialize) return;
    if (!rewarded.rewardedAd || !rewarded.rewardedAd->CanShowAd()) {
        rewarded.RequestAndLoadRewardedAd();
        return;
    }
    // As with interstitials, the block is set only when an advert is about to be shown, after the
    // readiness check above.
    appOpenAdsBlock(true);
    rewarded.ShowRewardedAd();
}

// --- app-open ------------------------------------------------------------

void Controller::LoadAppOpenAd() {
    // As in the other formats, the held advert is released first, and appOpenAd stays null until a
    // load succeeds.
    if (appOpenAd) {
        appOpenAd->Destroy();
        appOpenAd.reset();
    }
    Log::Info("Loading the app open ad.");
    MobileAdsSdk* sdk = Sdk::MobileAds();
    if (!sdk) return;
    sdk->Load(AdFormat::AppOpen, UnitId(&AdsManager::appOpenID), AdRequest{},
              HandOver<Controller, FullScreenAdPtr, std::optional<std::string>>(
                  *this, [](Controller& c, const FullScreenAdPtr& ad, const std::optional<std::string>& error) {
                      if (!ad || error) {
                          Log::Error("app open ad failed to load an ad with error : " + ErrorText(error));
                          return;
                      }
                      Log::Info("App open ad loaded with response : " + ad->ResponseInfo());
                      // Storing and subscribing happen in the same main-loop step, so no other
                      // main-loop code sees this advert without its handlers.
                      c.appOpenAd = ad;
                      c.RegisterEventHandlers(ad);
                  }));
}

// Covers the app-open format only; the nested classes have their own versions. A closed or failed
// advert is replaced through LoadAppOpenAd, which also destroys it.
void Controller::RegisterEventHandlers(const FullScreenAdPtr& ad) {
    SubscribeLogLines(*this, *ad, "App open ad");
    ad->OnAdFullScreenContentClosed.Add(HandOver<Controller>(*this, [](Controller& c) {
        Log::Info("App open ad full screen content closed.");
        c.LoadAppOpenAd();
    }));
    ad->OnAdFullScreenContentFailed.Add(
        HandOver<Controller, std::string>(*this, [](Controller& c, const std::string& error) {
            Log::Error("App open ad failed to open full screen content with error : " + error);
            c.LoadAppOpenAd();
        }));
}

void Controller::OnAppStateChanged(AppState state) {
    Log::Info(std::string("App State changed to : ") + AppStateName(state));
    // Other states are logged and nothing more. Each return to the foreground starts its own
    // delayed attempt.
    if (state == AppState::Foreground) StartRoutine(ShowAppOpenAdWithDelay());
}

Routine Controller::ShowAppOpenAdWithDelay() {
    // The block is read after this wait, not when the state changed, so a flag set within these
    // 0.2 s still counts.
    co_await Wait(0.2f);
    ShowAppOpenAd();
}

void Controller::ShowAppOpenAd() {
    // The block works once: the attempt it stops also clears it. An attempt made before
    // initialisation clears it as well, even though nothing could have been shown.
    if (appOpenAdsBlock() || !isInitialize) {
        appOpenAdsBlock(false);
        return;
    }
    if (appOpenAd && appOpenAd->CanShowAd()) {
        Log::Info("Showing app open ad.");
        appOpenAd->Show();
        return;
    }
    // This attempt is given up, not postponed: the new advert is kept when it arrives and waits
    // for the next call to ShowAppOpenAd.
    LoadAppOpenAd();
    Log::Error("App open ad is not ready yet.");
}

void Controller::OnTestSuite() {
    // The inspector's result is ignored, and it does not wait for isInitialize; only a missing SDK
    // stops it.
    if (MobileAdsSdk* sdk = Sdk::MobileAds()) sdk->OpenAdInspector([](std::optional<std::string>) {});
}

void Controller::Describe(TypeInfo<Controller>& t) {
    // The load methods of the nested classes are registered through the controller's forwarding
    // methods, so every entry here is a member of Controller itself.
    t.Field("isInitialize", &Controller::isInitialize)
        .Method("RequestBannerAd", &Controller::RequestBannerAd)
        .Method("DestroyBannerAd", &Controller::DestroyBannerAd)
        .Method("RequestRectBannerAd", &Controller::RequestRectBannerAd)
        .Method("DestroyRectBannerAd", &Controller::DestroyRectBannerAd)
        .Method("RequestAndLoadInterstitialAd", &Controller::RequestAndLoadInterstitialAd)
        .Method("ShowInterstitialAd", &Controller::ShowInterstitialAd)
        .Method("RequestAndLoadRewardedAd", &Controller::RequestAndLoadRewardedAd)
        .Method("ShowRewardedAd", &Controller::ShowRewardedAd)
        .Method("LoadAppOpenAd", &Controller::LoadAppOpenAd)
        .Method("ShowAppOpenAd", &Controller::ShowAppOpenAd)
        .Method("OnTestSuite", &Controller::OnTestSuite);
}

}  // namespace wt
