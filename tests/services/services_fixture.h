#pragma once
// An engine with the local SDKs installed on a fast, fully seeded network
// and the façade's object built in code (façade, mobile ads controller,
// pop-up canvas and dialog template), as the boot scene has it.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/sdk/local_sdks.h"
#include "platform/system/temp_dir.h"
#include "services/ads_manager.h"
#include "services/google_ad_mob_controller.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace wt::test {

class ServicesTest : public ::testing::Test {
protected:
    ServicesTest();
    ~ServicesTest() override;

    // Installs the local SDKs with the test configuration patched by `patch`.
    void StartSdks(const nlohmann::json& patch = nlohmann::json::object());
    // The façade's object; `withController` false leaves the mobile ads controller out.
    AdsManager& MakeFacade(bool withController = true);
    // Starts consent and waits until both networks are up and the first adverts have loaded.
    void BringUpAds();

    void Frames(int n = 1);
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    // Runs frames until `done` holds; fails the test after `limit` frames.
    bool RunUntil(const std::function<bool()>& done, int limit = 1200);
    // For work outside the game clock (a web request): frames until `done`, for at most 20 s of real time.
    bool RunUntilAnswered(const std::function<bool()>& done);

    // Names of the overlay's panels that are on screen ("Banner", "Interstitial"...).
    std::vector<std::string> OverlayPanels();
    GameObject* OverlayPanel(const std::string& name);
    // Presses the close button of the full-screen advert on screen.
    void CloseFullScreenAd(const std::string& name);
    // The analytics file, one parsed object a line.
    std::vector<nlohmann::ordered_json> AnalyticsLines();
    std::vector<std::string> AnalyticsEventNames();

    GoogleAdMobController& Controller() { return *facade->admob.Get(); }

    TempDir dir;
    Engine engine;
    LogCapture log;
    std::unique_ptr<LocalSdks> sdks;
    std::shared_ptr<SdkSystem> system;
    AdsManager* facade = nullptr;
};

}  // namespace wt::test
