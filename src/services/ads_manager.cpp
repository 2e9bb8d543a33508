/*
 * Awake settles which copy is live, and that copy alone subscribes to the mediation events and
 * starts analytics. StartConsent begins a chain of info update, form and permission check, and the
 * ad networks are initialised at its end. Rewarded videos share one callback slot, temp: Rewarded
 * fills it, and the mediation events or ActionCallBack answer it. Interstitial events feed back
 * into RequestIronSource to load the next advert. Pop-ups are clones of a template, and the
 * internet check uses a counter to drop outdated answers.
 */
#include "services/ads_manager.h"

#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"
#include "platform/prefs/prefs.h"
#include "platform/sdk/sdk.h"
#include "platform/system/device_identifier.h"
#include "platform/system/reachability.h"
#include "platform/system/web_request.h"
#include "services/dialog_box.h"
#include "services/google_ad_mob_controller.h"
#include "services/hand_over.h"

#include <exception>
#include <memory>

namespace wt {

void AdsManager::Awake() {
    if (AdsManager* live = Instance(); live && live != this) {
        // A copy brought by a later scene: its whole object, the review prompt beside it included,
        // does nothing at all (no Start, no Update) until it is gone at the end of the frame.
        gameObject()->SetActive(false);
        Destroy(gameObject());
        return;
    }
    DontDestroyOnLoad(gameObject());
    // OnEnable and Start compare themselves with this reference, so it has to be set before they
    // run; otherwise the live object would neither subscribe nor start analytics.
    instance = this;
    // The controller is optional. Without one the reference stays empty, and full-screen adverts
    // are left to the mediation network.
    admob = gameObject()->GetComponent<GoogleAdMobController>();
}

void AdsManager::OnEnable() {
    // A copy on its way out must not answer the networks' events meanwhile.
    if (IsLiveInstance()) SubscribeMediation();
}

// No live check is needed: a copy that did not subscribe has an empty list, and removing nothing
// is harmless.
void AdsManager::OnDisable() { UnsubscribeMediation(); }

void AdsManager::Start() {
    if (IsLiveInstance()) InitializeFirebase();
}

void AdsManager::InitializeFirebase() {
    EventAnalyticsSdk* analytics = Sdk::EventAnalytics();
    if (!analytics) return;
    analytics->SetAnalyticsCollectionEnabled(true);
    Log::Info("Set user properties.");
    analytics->SetUserProperty(EventAnalyticsSdk::kUserPropertySignUpMethod, "Google");
    const std::filesystem::path dataDir = Sdk::DataDirectory();
    analytics->SetUserId(dataDir.empty() ? DeviceIdentifier() : DeviceIdentifier(dataDir));
    analytics->SetSessionTimeoutDuration(30 * 60);
    // Set last, because the logging methods test this flag: until the user id and session timeout
    // are in place, their events are dropped.
    firebaseInitialized = true;
}

// --- consent -------------------------------------------------------------

void AdsManager::StartConsent() {
    ConsentSdk* consent = Sdk::Consent();
    // Without a consent SDK the chain ends here, so InitilizeAds is not reached and neither
    // network is started from it.
    if (!consent) return;
    ConsentRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = false;
    consent->Update(parameters, HandOver<AdsManager, std::optional<std::string>>(
                                    *this, [](AdsManager& self, const std::optional<std::string>& error) {
                                        self.OnConsentInfoUpdated(error);
                                    }));
}

void AdsManager::OnConsentInfoUpdated(const std::optional<std::string>& consentError) {
    // An error ends the chain before the form. Nothing retries it from here; another StartConsent
    // call begins again at the update.
    if (consentError) {
        Log::Error(*consentError);
        return;
    }
    // The SDK is looked up again in each step, because the steps run as later callbacks and a
    // pointer kept from the first might no longer be current.
    if (ConsentSdk* consent = Sdk::Consent())
        consent->LoadAndShowConsentFormIfRequired(HandOver<AdsManager, std::optional<std::string>>(
            *this, [](AdsManager& self, const std::optional<std::string>& error) { self.OnConsentFormDone(error); }));
}

void AdsManager::OnConsentFormDone(const std::optional<std::string>& formError) {
    ConsentSdk* consent = Sdk::Consent();
    if (!consent) return;
    if (formError) {
        Log::Info("Consent Error:" + *formError);
        return;
    }
    Log::Info(std::string("Consent CanRequestAds:") + (consent->CanRequestAds() ? "True" : "False"));
    Log::Info(std::string("Consent Status:") + ConsentStatusName(consent->Status()));
    // The status above is just logged; CanRequestAds alone decides whether the networks are
    // started.
    if (consent->CanRequestAds()) InitilizeAds();
}

void AdsManager::ResetConsent() {
    // This touches the consent SDK alone. Networks already started keep running, and the player is
    // asked again only through a new StartConsent.
    if (ConsentSdk* consent = Sdk::Consent()) consent->Reset();
}

void AdsManager::InitilizeAds() {
    InitIronSource();
    if (GoogleAdMobController* controller = admob.Get()) controller->OnStart();
}

void AdsManager::InitIronSource() {
    if (MediationSdk* mediation = Sdk::Mediation()) mediation->Init(ironsourceKey);
    StartRoutine(RequestIronSource());
}

Routine AdsManager::RequestIronSource() {
    // A failed load starts this routine again through AdLoadFailed, so the pause is what keeps a
    // failing network from being asked in a tight loop: the next try comes a second later at the
    // earliest.
    co_await Wait(1.f);
    if (MediationSdk* mediation = Sdk::Mediation()) mediation->LoadInterstitial();
}

// --- mediation events ----------------------------------------------------

namespace {

// Subscribes a handed-over handler and returns what removes it again; the
// removal is skipped when the SDK has been replaced in the meantime.
template <class... A, class F>
std::function<void()> Subscribe(AdsManager& owner, Signal<A...>& signal, F handler) {
    const uint64_t token = signal.Add(HandOver<AdsManager, A...>(owner, std::move(handler)));
    MediationSdk* sdk = Sdk::Mediation();
    return [&signal, token, sdk] {
        // The signal is a member of the SDK object and is held by reference. Comparing the
        // pointers first keeps the removal from reaching into an SDK that has since been replaced.
        if (Sdk::Mediation() == sdk) signal.Remove(token);
    };
}

}  // namespace

void AdsManager::SubscribeMediation() {
    MediationSdk* m = Sdk::Mediation();
    // A filled list means the handlers are already attached. Adding them twice would make one
    // reward event answer temp twice.
    if (!m || !unsubscribe_.empty()) return;
    // The generic parameter pack lets this one handler fit signals with different argument lists.
    auto nothing = [](AdsManager&, const auto&...) {};
    auto& add = unsubscribe_;
    // Interstitial events.
    add.push_back(Subscribe(*this, m->interstitial.AdReady, nothing));
    add.push_back(Subscribe(*this, m->interstitial.AdLoadFailed,
                            [](AdsManager& self, const std::string&) { self.StartRoutine(self.RequestIronSource()); }));
    add.push_back(Subscribe(*this, m->interstitial.AdOpened, nothing));
    add.push_back(Subscribe(*this, m->interstitial.AdClicked, nothing));
    add.push_back(Subscribe(*this, m->interstitial.AdShowFailed, nothing));
    // The advert data may be missing; that skips the impression report but not the request for the
    // next interstitial.
    add.push_back(Subscribe(*this, m->interstitial.AdShowSucceeded, [](AdsManager& self, const OptionalAdInfo& info) {
        if (info) self.ImpressionSuccessEvent(info);
        self.StartRoutine(self.RequestIronSource());
    }));
    add.push_back(Subscribe(*this, m->interstitial.AdClosed, [](AdsManager& self, const OptionalAdInfo&) {
        self.StartRoutine(self.RequestIronSource());
    }));
    // Rewarded-video events.
    add.push_back(Subscribe(*this, m->rewarded.AdAvailable, nothing));
    add.push_back(Subscribe(*this, m->rewarded.AdUnavailable, nothing));
    add.push_back(Subscribe(*this, m->rewarded.AdOpened, nothing));
    // Closing answers nobody. Of the mediation events, AdRewarded and AdShowFailed are the two
    // that call temp, so a video closed early leaves its caller without an answer.
    add.push_back(Subscribe(*this, m->rewarded.AdClosed, nothing));
    add.push_back(Subscribe(
        *this, m->rewarded.AdRewarded,
        [](AdsManager& self, const std::string&, const OptionalAdInfo& info) { self.OnRewardedVideoRewarded(info); }));
    add.push_back(Subscribe(
        *this, m->rewarded.AdShowFailed,
        [](AdsManager& self, const std::string&, const OptionalAdInfo&) { self.OnRewardedVideoShowFailed(); }));
    add.push_back(Subscribe(*this, m->rewarded.AdClicked, nothing));
    // The mediation network serves no banners here; its banner events are heard and ignored.
    add.push_back(Subscribe(*this, m->banner.AdLoaded, nothing));
    add.push_back(Subscribe(*this, m->banner.AdLoadFailed, nothing));
    add.push_back(Subscribe(*this, m->banner.AdClicked, nothing));
    add.push_back(Subscribe(*this, m->banner.AdScreenPresented, nothing));
    add.push_back(Subscribe(*this, m->banner.AdScreenDismissed, nothing));
    add.push_back(Subscribe(*this, m->banner.AdLeftApplication, nothing));
}

void AdsManager::UnsubscribeMediation() {
    for (auto& remove : unsubscribe_) remove();
    // The list must end up empty, since SubscribeMediation refuses a filled one and a later
    // OnEnable would then attach nothing.
    unsubscribe_.clear();
}

void AdsManager::OnRewardedVideoRewarded(const OptionalAdInfo& info) {
    // The caller's callback runs inside the try. If it throws, the completion event and the next
    // load are skipped, but the impression below is still reported.
    try {
        if (temp) temp(true);
        if (firebaseInitialized)
            if (EventAnalyticsSdk* analytics = Sdk::EventAnalytics()) analytics->LogEvent("RV_Completed");
        if (MediationSdk* mediation = Sdk::Mediation()) mediation->LoadRewardedVideo();
    } catch (const std::exception&) {
        Log::Info("Reward not given");
    } catch (...) {
        Log::Info("Reward not given");
    }
    if (info) ImpressionSuccessEvent(info);
}

void AdsManager::OnRewardedVideoShowFailed() {
    // The slot is empty until the first Rewarded call, and calling an empty std::function throws.
    if (temp) temp(false);
}

void AdsManager::ImpressionSuccessEvent(const OptionalAdInfo& impressionData) {
    if (!impressionData || !firebaseInitialized) return;
    EventAnalyticsSdk* analytics = Sdk::EventAnalytics();
    if (!analytics) return;
    // The platform's default number text: shortest form that reads back the same.
    std::string value;
    // With no revenue the event still goes out, with an empty "value"; a revenue of 0.0125 is sent
    // as the text "0.0125".
    if (impressionData->revenue) value = fmt::format("{}", *impressionData->revenue);
    analytics->LogEvent("ad_impression", {{"ad_platform", "ironSource"},
                                          {"ad_source", impressionData->adNetwork},
                                          {"ad_unit_name", impressionData->instanceName},
                                          {"ad_format", impressionData->adUnit},
                                          {"currency", "USD"},
                                          {"value", value}});
}

// --- adverts -------------------------------------------------------------

void AdsManager::Rewarded(std::function<void(bool)> result) {
    // The slot is filled before a network is asked, because the answer comes through it. A new
    // request replaces a callback that is still waiting, which then goes unanswered.
    temp = std::move(result);
    MediationSdk* mediation = Sdk::Mediation();
    if (GoogleAdMobController* controller = admob.Get(); controller && controller->HasRewarded()) {
        // The flag is raised for adverts of the mobile ads controller; the mediation branch leaves
        // it as it is.
        IsAdShow = true;
        controller->ShowRewardedAd();
    } else if (mediation && mediation->IsRewardedVideoAvailable()) {
        mediation->ShowRewardedVideo();
    } else if (temp) {
        temp(false);
    }
}

void AdsManager::Rewarded(const UIEvent* rewardEvent) {
    if (!rewardEvent) {
        // With no event the video is still requested, and its answer goes to a callback that does
        // nothing.
        Rewarded(std::function<void(bool)>([](bool) {}));
        return;
    }
    // The event is copied because the answer may come after the caller's own one is gone. Shared
    // ownership lets copies of the callback use the same event.
    auto event = std::make_shared<UIEvent>(*rewardEvent);
    Rewarded(std::function<void(bool)>([event](bool granted) {
        if (granted) event->Invoke();
    }));
}

void AdsManager::DummyReward() {
    static const std::function<void(bool)> ignore = [](bool) {};
    // This also replaces the callback in temp, so the video shown here does not pay out what an
    // earlier caller was waiting for.
    Rewarded(ignore);
}

void AdsManager::ActionCallBack(bool value) {
    // The caller is answered before the completion is logged, and a false result is passed on
    // without a log event.
    if (temp) temp(value);
    if (value && firebaseInitialized)
        if (EventAnalyticsSdk* analytics = Sdk::EventAnalytics()) analytics->LogEvent("RV_Completed");
}

bool AdsManager::RewardedVideoAvailable() {
    AdsManager* ads = Instance();
    // The order matches Rewarded, so a true answer corresponds to one of its two show branches as
    // long as availability does not change in between. With no live façade, the mediation network
    // alone is asked.
    if (ads)
        if (GoogleAdMobController* controller = ads->admob.Get(); controller && controller->HasRewarded()) return true;
    MediationSdk* mediation = Sdk::Mediation();
    return mediation && mediation->IsRewardedVideoAvailable();
}

void AdsManager::Intersitial() {
    MediationSdk* mediation = Sdk::Mediation();
    if (GoogleAdMobController* controller = admob.Get(); controller && controller->HasInterstitial()) {
        IsAdShow = true;
        controller->ShowInterstitialAd();
        // The mediation interstitial was not the one shown, but a load is requested so that it can
        // serve as the fallback next time.
        if (mediation) mediation->LoadInterstitial();
    } else {
        if (mediation && mediation->IsInterstitialReady()) mediation->ShowInterstitial();
        // The controller had nothing to show, so it is asked to load whether or not the mediation
        // network could step in.
        if (GoogleAdMobController* c = admob.Get()) c->RequestAndLoadInterstitialAd();
    }
    Log::Info("Interstitial");
}

void AdsManager::Banner(bool value) {
    // Banners have no second choice: without the controller the request is dropped, not passed to
    // the mediation network. The same holds for Rect and RequestBannerAd.
    GoogleAdMobController* controller = admob.Get();
    if (!controller) return;
    if (value)
        controller->RequestBannerAd();
    else
        controller->DestroyBannerAd();
}

void AdsManager::Rect(bool value) {
    GoogleAdMobController* controller = admob.Get();
    if (!controller) return;
    if (value)
        controller->RequestRectBannerAd();
    else
        controller->DestroyRectBannerAd();
}

void AdsManager::RequestBannerAd() {
    if (GoogleAdMobController* controller = admob.Get()) controller->RequestBannerAd();
}

void AdsManager::CustomEvent(const std::string& message) {
    // Events sent before analytics has started are dropped, not queued.
    if (!firebaseInitialized) return;
    if (EventAnalyticsSdk* analytics = Sdk::EventAnalytics()) analytics->LogEvent(message);
}

// --- internet check ------------------------------------------------------

void AdsManager::InternetConnection(std::function<void(bool)> action) {
    // A newer question makes the older answer unwanted.
    StartRoutine(CheckInternet(std::move(action), ++internetCheck_));
}

// Each call carries its own number. If check 2 starts while check 1 is waiting, internetCheck_ is
// 2, so check 1 finds a mismatch after its request and ends without calling its action.
Routine AdsManager::CheckInternet(std::function<void(bool)> action, uint64_t check) {
    const AdsConfig* config = Sdk::Config();
    const std::string url = config ? config->reachabilityUrl : std::string();
    auto request = WebRequest::Get(url);
    co_await WaitFor(request);
    if (check != internetCheck_ || !action) co_return;
    // A true answer needs both a request without an error and a device that reports a reachable
    // network; a failed request alone is enough for false.
    if (!request->error().empty())
        action(false);
    else
        action(InternetReachability() != NetworkReachability::NotReachable);
}

// --- pop-ups -------------------------------------------------------------

// The template waits switched off in the scene; its clone comes to life
// only once it is filled and on the canvas, keeping its local layout.
void AdsManager::PlaceOnCanvas(GameObject& clone) {
    // Without a canvas the clone is still switched on, but stays where Instantiate put it.
    if (GameObject* canvas = CanvasObj.Get()) clone.transform()->SetParent(canvas->transform(), false);
    clone.SetActive(true);
}

void AdsManager::ShowRateUsPopUp() {
    // The flag is stored as text, and just the exact word "true" suppresses the pop-up; a missing
    // entry reads as empty and lets it open.
    if (Prefs::GetString("RateUsClicked", "") == "true") {
        Log::Info("User has rated this app, No need to show this pop up any more");
        return;
    }
    // The wt:: prefix is needed because the member named DialogBox hides the class of the same
    // name here.
    wt::DialogBox* templ = DialogBox.Get();
    if (!templ) return;
    GameObject* clone = Instantiate(*templ->gameObject(), Vector3(0.f), IdentityRotation());
    if (!clone) return;
    if (auto* dialog = clone->GetComponent<wt::DialogBox>())
        dialog->SetPopUpDetails("RateUsPopUp", "Will you Rate Us?", "Yes", "No",
                                "You might have liked our game, tap on YES and give us a review.", {}, std::nullopt);
    PlaceOnCanvas(*clone);
}

void AdsManager::ShowPopUp(const std::string& popUpName, const std::string& heading,
                           const std::string& positiveButtonText, const std::optional<std::string>& negativeButtonText,
                           const std::optional<std::string>& instruction, const AssetRef<Sprite>& image) {
    wt::DialogBox* templ = DialogBox.Get();
    if (!templ) return;
    GameObject* clone = Instantiate(*templ->gameObject(), Vector3(0.f), IdentityRotation());
    if (!clone) return;
    if (auto* dialog = clone->GetComponent<wt::DialogBox>()) {
        // An empty text and a missing one differ. A negative text of "" with an instruction "Hi"
        // picks the form without a negative button text; an instruction of "" picks the form with
        // neither, whatever the negative text is. A missing text counts as not empty here, so two
        // missing ones reach the full form, where each is passed as "".
        const bool negativeEmpty = negativeButtonText && negativeButtonText->empty();
        const bool instructionEmpty = instruction && instruction->empty();
        if (negativeEmpty && !instructionEmpty)
            dialog->SetPopUpDetails(popUpName, heading, positiveButtonText, instruction.value_or(""), image);
        else if (instructionEmpty)
            dialog->SetPopUpDetails(popUpName, heading, positiveButtonText, image);
        else
            dialog->SetPopUpDetails(popUpName, heading, positiveButtonText, negativeButtonText.value_or(""),
                                    instruction.value_or(""), image, std::nullopt);
    }
    PlaceOnCanvas(*clone);
}

// The quoted names are separate from the C++ ones, so renaming a member leaves its registered name
// unchanged. Of the rewarded requests, DummyReward alone is registered; those that take a callback
// or an event are reached from code.
void AdsManager::Describe(TypeInfo<AdsManager>& t) {
    t.Field("ironsourceKey", &AdsManager::ironsourceKey)
        .Field("admobBannerID", &AdsManager::admobBannerID)
        .Field("admobRectID", &AdsManager::admobRectID)
        .Field("admobInterstitialID", &AdsManager::admobInterstitialID)
        .Field("admobRewardedID", &AdsManager::admobRewardedID)
        .Field("appOpenID", &AdsManager::appOpenID)
        .Field("CanvasObj", &AdsManager::CanvasObj)
        .Field("DialogBox", &AdsManager::DialogBox)
        .Field("IsAdShow", &AdsManager::IsAdShow)
        .Method("Intersitial", &AdsManager::Intersitial)
        .Method("DummyReward", &AdsManager::DummyReward)
        .Method("Banner", &AdsManager::Banner)
        .Method("Rect", &AdsManager::Rect)
        .Method("CustomEvent", &AdsManager::CustomEvent)
        .Method("StartConsent", &AdsManager::StartConsent)
        .Method("ResetConsent", &AdsManager::ResetConsent)
        .Method("ShowRateUsPopUp", &AdsManager::ShowRateUsPopUp);
}

}  // namespace wt
