#pragma once
// Every local SDK at once, installed for as long as this object lives:
// the pretend network, the overlay, mobile ads with consent, mediation,
// both analytics SDKs writing to dataDir/analytics.jsonl, and review.
// Create it after the engine and destroy it before.
#include "platform/core/engine_system.h"
#include "platform/core/main_thread.h"
#include "platform/sdk/local_analytics.h"
#include "platform/sdk/local_consent.h"
#include "platform/sdk/local_context.h"
#include "platform/sdk/local_mediation.h"
#include "platform/sdk/local_mobile_ads.h"
#include "platform/sdk/local_review.h"

#include <filesystem>
#include <memory>

namespace wt {

class LocalSdks {
public:
    LocalSdks(AdsConfig config, const std::filesystem::path& dataDir, MainThreadQueue& mainThread);
    ~LocalSdks();
    LocalSdks(const LocalSdks&) = delete;
    LocalSdks& operator=(const LocalSdks&) = delete;

    // One frame of real time: countdowns, then whatever the network owes.
    void Frame(double realSeconds);

    // Changes the configuration; a new seed restarts the draws. Returns the
    // reason when the patch is refused (nothing changes then).
    std::string Configure(const nlohmann::json& patch);

    AdsConfig& config() { return config_; }
    AdOverlay& overlay() { return overlay_; }
    LocalNetwork& network() { return *network_; }
    LocalMobileAds& mobileAds() { return *mobileAds_; }
    LocalConsent& consent() { return *consent_; }
    LocalMediation& mediation() { return *mediation_; }
    FileEventAnalytics& eventAnalytics() { return *eventAnalytics_; }
    const std::filesystem::path& analyticsPath() const { return analyticsFile_->path(); }

private:
    AdsConfig config_;
    AdOverlay overlay_;
    std::unique_ptr<LocalNetwork> network_;
    LocalSdkContext context_;
    std::shared_ptr<AnalyticsFile> analyticsFile_;
    std::unique_ptr<LocalMobileAds> mobileAds_;
    std::unique_ptr<LocalConsent> consent_;
    std::unique_ptr<LocalMediation> mediation_;
    std::unique_ptr<FileEventAnalytics> eventAnalytics_;
    std::shared_ptr<FileProgressAnalytics> progressAnalytics_;
    std::unique_ptr<LocalReview> review_;
};

// Runs LocalSdks::Frame after each frame's drawing, while attached.
class SdkSystem : public EngineSystem {
public:
    explicit SdkSystem(LocalSdks& sdks) : sdks_(&sdks) {}
    void Draw() override;
    // The SDKs are going away before the engine: stop driving them.
    void Detach() { sdks_ = nullptr; }

private:
    LocalSdks* sdks_;
};

}  // namespace wt
