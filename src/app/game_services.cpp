#include "app/game_services.h"

#include "platform/core/content.h"
#include "platform/core/log.h"
#include "platform/sdk/sdk.h"
#include "platform/system/reachability.h"

#include <SDL.h>

namespace wt {
namespace {

// The window losing or regaining the player's attention is the app going to
// the background and coming back; on a phone SDL reports the app itself.
int WatchAppState(void*, SDL_Event* e) {
    AppStateNotifier* notifier = Sdk::AppState();
    if (!notifier) return 0;
    // On a desktop the app is in the background while its window is out of sight, not while another window
    // has the focus: a click elsewhere and back must not bring an app-open advert mid-level.
    if (e->type == SDL_WINDOWEVENT) {
        if (e->window.event == SDL_WINDOWEVENT_MINIMIZED || e->window.event == SDL_WINDOWEVENT_HIDDEN)
            notifier->Report(AppState::Background);
        else if (e->window.event == SDL_WINDOWEVENT_RESTORED || e->window.event == SDL_WINDOWEVENT_SHOWN)
            notifier->Report(AppState::Foreground);
    } else if (e->type == SDL_APP_DIDENTERBACKGROUND) {
        notifier->Report(AppState::Background);
    } else if (e->type == SDL_APP_DIDENTERFOREGROUND) {
        notifier->Report(AppState::Foreground);
    }
    return 0;
}

}  // namespace

std::string GameServices::Start(const Options& options, const std::filesystem::path& profile, Engine& engine) {
    if (sdks_) return {};
    // The network check's first answer is taken while the game loads, not in a frame.
    WarmUpReachability();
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
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_AddEventWatch(WatchAppState, nullptr);
        watching_ = true;
    }
    Log::Info("analytics: {}", sdks_->analyticsPath().string());
    return {};
}

void GameServices::Stop() {
    if (watching_) SDL_DelEventWatch(WatchAppState, nullptr);
    watching_ = false;
    if (system_) system_->Detach();
    sdks_.reset();
}

}  // namespace wt
