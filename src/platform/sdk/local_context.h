#pragma once
// What the local SDKs share: the pretend network, the configuration, the
// overlay, and the way back to the main loop for their own drawing.
#include "platform/sdk/ad_overlay.h"
#include "platform/sdk/ads_config.h"
#include "platform/sdk/local_network.h"

#include <functional>
#include <string>

namespace wt {

struct LocalSdkContext {
    LocalNetwork& network;
    AdsConfig& config;   // main thread only
    AdOverlay& overlay;  // main thread only
    std::function<void(std::function<void()>)> toMain;

    // One of the configured error texts, drawn with the seed.
    std::string ErrorText() const;
    // Runs `work` on the network's thread at the next Advance.
    void Deliver(std::function<void()> work) const { network.After(0, std::move(work)); }
    void DeliverLater(std::function<void()> work) const { network.After(config.latency, std::move(work)); }
};

}  // namespace wt
