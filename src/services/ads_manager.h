#pragma once
// The one services façade: starts event analytics, runs the consent flow,
// brings up both ad networks, routes every advert request of the game to
// the mobile ads network first and the mediation network second, reports
// analytics events and opens the pop-up dialogs. Lives on one object that
// survives scene changes; a copy that wakes while it is live removes itself.
#include "platform/core/assets.h"
#include "platform/core/component.h"
#include "platform/sdk/mediation.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_event.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace wt {

class DialogBox;
class GoogleAdMobController;

class AdsManager : public Component {
public:
    // Set in the scene.
    std::string ironsourceKey;
    std::string admobBannerID;
    std::string admobRectID;
    std::string admobInterstitialID;
    std::string admobRewardedID;
    std::string appOpenID;

    // The live façade, or null.
    static AdsManager* Instance() { return instance.Get(); }

    Ref<GameObject> CanvasObj;
    GameObject* _Canvas() const { return CanvasObj.Get(); }
    void _Canvas(GameObject* canvas) { CanvasObj = canvas; }
    Ref<wt::DialogBox> DialogBox;

    Ref<GoogleAdMobController> admob;
    bool IsAdShow = false;

    // The answer goes to the callback of the latest call, on the main loop:
    // false at once when neither network has a video, true later when the
    // reward is earned, or never when the video is closed early.
    void Rewarded(std::function<void(bool)> result);
    // Runs the event's actions when the reward is earned; none: nothing is granted.
    void Rewarded(const UIEvent* rewardEvent);
    void DummyReward();
    void ActionCallBack(bool value);

    void Intersitial();
    void Banner(bool value);
    void Rect(bool value);
    void CustomEvent(const std::string& message);
    void InternetConnection(std::function<void(bool)> action);
    void StartConsent();
    void ResetConsent();
    void ShowRateUsPopUp();
    void ShowPopUp(const std::string& popUpName, const std::string& heading, const std::string& positiveButtonText,
                   const std::optional<std::string>& negativeButtonText, const std::optional<std::string>& instruction,
                   const AssetRef<Sprite>& image);

    // The level controller's top banner goes to the mobile ads controller.
    void RequestBannerAd();

    // Whether a rewarded video can be shown by either network. Asking the
    // mobile ads controller starts a load there when it has none.
    static bool RewardedVideoAvailable();

    static void Describe(TypeInfo<AdsManager>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    static inline Ref<AdsManager> instance;

    bool IsLiveInstance() const { return instance.Get() == this; }
    void InitializeFirebase();
    void OnConsentInfoUpdated(const std::optional<std::string>& consentError);
    void OnConsentFormDone(const std::optional<std::string>& formError);
    void InitilizeAds();
    void InitIronSource();
    Routine RequestIronSource();
    Routine CheckInternet(std::function<void(bool)> action, uint64_t check);
    void PlaceOnCanvas(GameObject& clone);
    void ImpressionSuccessEvent(const OptionalAdInfo& impressionData);
    void OnRewardedVideoRewarded(const OptionalAdInfo& info);
    void OnRewardedVideoShowFailed();

    void SubscribeMediation();
    void UnsubscribeMediation();
    // SDK callbacks arrive on the SDK's thread; the handler runs on the main
    // loop, and only while this façade is still there.
    std::function<void()> OnMain(std::function<void(AdsManager&)> handler);

    std::function<void(bool)> temp;
    bool firebaseInitialized = false;
    uint64_t internetCheck_ = 0;  // the check whose answer is still wanted
    std::vector<std::function<void()>> unsubscribe_;
};

}  // namespace wt
