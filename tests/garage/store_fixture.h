#pragma once
// The five store panels of tests/garage/fixtures/stores as scene "GamePlay",
// with a level controller carrying the cockpit pictures and the paint
// applier. The ads façade and the local ad networks are brought up only by
// the tests that need them.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/sdk/local_sdks.h"
#include "platform/sdk/progress_analytics.h"
#include "platform/system/temp_dir.h"
#include "platform/ui/image.h"
#include "services/ads_manager.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace wt::test {

// What a test needs to know of one store; the rest is reached by the names
// the scene files use.
struct StoreCase {
    std::string type;      // the component type
    std::string panel;     // its panel under Canvas
    std::string category;  // its tab's category text
    std::string ownershipKey;
    std::string equippedKey;
    std::string cockpit;  // the level controller's picture it sets, "" for none
    std::string previewField;
    std::string rewardedOperation;
    bool cashPurchaseEquips;
    std::string itemEvent;  // purchase and grant event prefix
    std::string itemLine;   // purchase and grant log prefix
    std::string rewardLine;
    std::string tabEvent;
    std::vector<std::string> tabLines;  // in order, with the category filled in
};

const std::vector<StoreCase>& AllStores();
inline void PrintTo(const StoreCase& store, std::ostream* os) { *os << store.type; }
std::string PrintStore(const ::testing::TestParamInfo<StoreCase>& info);

class StoreTest : public ::testing::Test {
protected:
    StoreTest();
    ~StoreTest() override;

    // Loads the store scene (again) and runs one frame; the panels stay hidden.
    void LoadStores();
    // Shows the panel (its store starts and refreshes) and runs one frame.
    void Open(const StoreCase& store);
    void Close(const StoreCase& store);
    Component& Store(const StoreCase& store);
    // Calls one of the store's operations by the name its buttons use.
    void Call(const StoreCase& store, const std::string& method, const MethodArg& arg = {});
    // A reflected field of the store, as the scene file writes it.
    nlohmann::json Field(const StoreCase& store, const std::string& field);

    GameObject* At(const std::string& path);
    GameObject* TileChild(const StoreCase& store, int item, int child);
    bool Locked(const StoreCase& store, int item) { return TileChild(store, item, 1)->activeInHierarchy(); }
    Color PictureColour(const StoreCase& store, int item);
    Color FrameColour(const StoreCase& store, int item);
    // The tiles whose lock is hidden.
    std::vector<int> UnlockedTiles(const StoreCase& store);
    std::string SpriteOf(const std::string& imagePath);
    // The current main texture of a fixture vehicle body.
    std::string BodyTexture(int body);
    std::vector<std::string> CustomEvents() const;

    // Local ad networks with every format filled at `fill`, the façade and
    // its mobile ads controller; returns once consent has brought them up.
    void BringUpAds(double fill);
    // Presses the close button of the full-screen advert of that name; false when none shows.
    bool CloseAd(const std::string& name);
    bool RunUntil(const std::function<bool()>& done, int limit = 1200);
    void Frames(int n = 1);
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

    static constexpr Color kUnequipped{1, 1, 1, 1};
    static constexpr Color kEquipped{1, 215.f / 255.f, 0, 1};

    TempDir dir;
    Engine engine;
    LogCapture log;
    std::shared_ptr<RecordingProgressAnalytics> analytics = std::make_shared<RecordingProgressAnalytics>();
    std::unique_ptr<LocalSdks> sdks;
    std::shared_ptr<SdkSystem> system;
    AdsManager* facade = nullptr;
};

}  // namespace wt::test
