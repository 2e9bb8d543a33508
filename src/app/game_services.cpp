#include "app/game_services.h"

#include "platform/core/content.h"
#include "platform/core/log.h"
#include "platform/sdk/sdk.h"

namespace wt {

std::string GameServices::Start(const Options& options, const std::filesystem::path& profile, Engine& engine) {
    if (sdks_) return {};
    AdsConfig config;
    const auto file = options.adsConfig ? *options.adsConfig : Content::Root() / "config" / "ads.json";
    if (options.adsConfig || std::filesystem::exists(file)) {
        std::string error;
        auto loaded = LoadAdsConfig(file, error);
        if (!loaded) return error;
        config = std::move(*loaded);
    } else {
        Log::Warning("{}: not found; the local ad networks keep their built-in behaviour", file.string());
    }
    if (options.adsSeed) config.seed = *options.adsSeed;
    std::filesystem::path dataDir = profile.parent_path();
    if (dataDir.empty()) dataDir = ".";
    sdks_ = std::make_unique<LocalSdks>(std::move(config), dataDir, engine.mainThread());
    system_ = std::make_shared<SdkSystem>(*sdks_);
    engine.AddSystem(system_);
    Log::Info("analytics: {}", sdks_->analyticsPath().string());
    return {};
}

void GameServices::Stop() {
    if (system_) system_->Detach();
    sdks_.reset();
}

}  // namespace wt
