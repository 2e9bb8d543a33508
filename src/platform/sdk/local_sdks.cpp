/*
 * Builds the local SDKs around one context, publishes them for the game and drives them frame by
 * frame. SdkSystem hands each frame's time to Frame, which moves the overlay and then the network
 * clock, where due callbacks run. Teardown withdraws the published pointers before it stops the
 * network.
 */
#include "platform/sdk/local_sdks.h"

#include "platform/core/engine.h"
#include "platform/sdk/sdk.h"

#include <nlohmann/json.hpp>

namespace wt {

// With several texts, one seeded draw picks the index: for three, a draw of 1.7 gives index 1. The
// clamp covers a draw that rounds up to the size itself.
std::string LocalSdkContext::ErrorText() const {
    const auto& errors = config.errors;
    if (errors.empty()) return "No fill";
    if (errors.size() == 1) return errors.front();
    const auto i = static_cast<size_t>(network.Uniform(0, static_cast<double>(errors.size())));
    return errors[std::min(i, errors.size() - 1)];
}

// Members initialise in declaration order: the network must exist before the context, and the
// context before the SDKs. The queue is captured by reference and must outlive this object.
LocalSdks::LocalSdks(AdsConfig config, const std::filesystem::path& dataDir, MainThreadQueue& mainThread)
    : config_(std::move(config)),
      network_(std::make_unique<LocalNetwork>(config_.seed)),
      context_{*network_, config_, overlay_,
               [&mainThread](std::function<void()> work) { mainThread.Post(std::move(work)); }},
      analyticsFile_(std::make_shared<AnalyticsFile>(dataDir / "analytics.jsonl")),
      mobileAds_(std::make_unique<LocalMobileAds>(context_)),
      consent_(std::make_unique<LocalConsent>(context_,
                                              dataDir.empty() ? std::filesystem::path() : dataDir / "consent.json")),
      mediation_(std::make_unique<LocalMediation>(context_)),
      eventAnalytics_(std::make_unique<FileEventAnalytics>(analyticsFile_)),
      progressAnalytics_(std::make_shared<FileProgressAnalytics>(analyticsFile_)),
      review_(std::make_unique<LocalReview>(context_)) {
    Sdk::Install(
        {mobileAds_.get(), consent_.get(), mediation_.get(), eventAnalytics_.get(), review_.get(), &config_, dataDir});
    ProgressAnalytics::Install(progressAnalytics_);
}

LocalSdks::~LocalSdks() {
    Sdk::Install({});
    // Another service installed in the meantime stays in place.
    if (ProgressAnalytics::Installed() == progressAnalytics_.get()) ProgressAnalytics::Install(nullptr);
    // The worker stops first: nothing it still owes may run into a half-gone SDK.
    network_.reset();
    overlay_.Clear();
}

// Undelayed work handed over during Tick runs in this frame's Advance; in the reverse order it
// would wait a frame.
void LocalSdks::Frame(double realSeconds) {
    overlay_.Tick(realSeconds);
    network_->Advance(realSeconds);
}

std::string LocalSdks::Configure(const nlohmann::json& patch) {
    std::string why = config_.Apply(patch);
    // Naming the seed restarts the draws even if its value is unchanged; other patches leave the
    // sequence where it was.
    if (why.empty() && patch.is_object() && patch.contains("seed")) network_->Reseed(config_.seed);
    return why;
}

void SdkSystem::Draw() {
    if (Engine* engine = Engine::Current(); engine && sdks_) sdks_->Frame(engine->clock().unscaledDeltaTime());
}

}  // namespace wt
