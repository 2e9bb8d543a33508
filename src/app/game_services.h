#pragma once
// The local SDKs the game's services reach (ad networks, consent, analytics,
// review), set up from the ads configuration and driven once per frame.
// They keep their files beside the profile. With a window, its focus is the
// app's foreground / background state.
#include "app/options.h"

#include "platform/core/engine.h"
#include "platform/sdk/local_sdks.h"

#include <filesystem>
#include <memory>
#include <string>

namespace wt {

class GameServices {
public:
    ~GameServices() { Stop(); }

    // Reads --ads-config (or config/ads.json of the content, when there is
    // one) and installs the SDKs. Returns an error text naming file and key.
    std::string Start(const Options& options, const std::filesystem::path& profile, Engine& engine);
    // Call after the game's objects are gone and before the engine goes.
    void Stop();

    LocalSdks* sdks() { return sdks_.get(); }

private:
    std::unique_ptr<LocalSdks> sdks_;
    std::shared_ptr<SdkSystem> system_;
    bool watching_ = false;  // window focus reaches the app-state notifier
};

}  // namespace wt
