/*
 * Declares the SDK object that loads full-screen adverts, creates banners and passes on app state
 * events. Its state is small: a completion flag that Load checks, a serial number for loads and
 * the last request configuration. Timing, random draws and drawing come from the shared context.
 */
#pragma once
// The mobile ads SDK on the pretend network.
#include "platform/sdk/local_context.h"
#include "platform/sdk/mobile_ads.h"

#include <atomic>
#include <memory>

namespace wt {

class LocalMobileAds : public MobileAdsSdk {
public:
    explicit LocalMobileAds(LocalSdkContext& context);

    void SetiOSAppPauseOnBackground(bool pause) override;
    void SetRequestConfiguration(RequestConfiguration configuration) override;
    void Initialize(std::function<void(InitializationStatus)> onComplete) override;
    void ExecuteOnMainThread(std::function<void()> action) override;
    void OpenAdInspector(std::function<void(std::optional<std::string>)> onClosed) override;
    void Load(AdFormat format, const std::string& adUnitId, const AdRequest& request, AdLoadCallback onLoaded) override;
    std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size, AdPosition position) override;
    AppStateNotifier& AppStateEvents() override { return appState_; }

    const RequestConfiguration& requestConfiguration() const { return requestConfiguration_; }

private:
    // Not owned; it must outlive this object and the tasks it has queued.
    LocalSdkContext& context_;
    AppStateNotifier appState_;
    RequestConfiguration requestConfiguration_;
    // Counts accepted loads; the first gets 1.
    std::atomic<uint64_t> serial_{0};
    std::atomic<bool> initialized_{false};  // loads fail until initialisation has completed
};

}  // namespace wt
