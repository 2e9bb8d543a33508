#pragma once
// The SDKs the services reach, as installed by the executable (or a test).
// Each is null until installed; callers skip what is missing.
#include "platform/sdk/ads_config.h"
#include "platform/sdk/app_state.h"
#include "platform/sdk/consent.h"
#include "platform/sdk/event_analytics.h"
#include "platform/sdk/mediation.h"
#include "platform/sdk/mobile_ads.h"
#include "platform/sdk/review.h"

#include <filesystem>

namespace wt {

struct SdkSet {
    MobileAdsSdk* mobileAds = nullptr;
    ConsentSdk* consent = nullptr;
    MediationSdk* mediation = nullptr;
    EventAnalyticsSdk* eventAnalytics = nullptr;
    ReviewSdk* review = nullptr;
    const AdsConfig* config = nullptr;
    // Where the SDKs keep their files (analytics, consent, device id).
    std::filesystem::path dataDir;
};

struct Sdk {
    static void Install(const SdkSet& set);
    static MobileAdsSdk* MobileAds();
    static ConsentSdk* Consent();
    static MediationSdk* Mediation();
    static EventAnalyticsSdk* EventAnalytics();
    static ReviewSdk* Review();
    static const AdsConfig* Config();
    // Empty when none was installed.
    static std::filesystem::path DataDirectory();
    // The mobile ads SDK's app-state notifier, or null.
    static AppStateNotifier* AppState();
};

}  // namespace wt
