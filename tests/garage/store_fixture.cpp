/*
 * Drives the store panels the way a player would, by finding objects by scene path and calling
 * store operations by name through reflection. A test sets its Prefs, calls LoadStores, then Open,
 * and only then Call, because a store reads the profile when its panel is shown. Time moves only
 * through Frames, in steps of 1/60 second, so waits give the same result on every run. BringUpAds
 * is optional and needs the engine but no open panel. Process-wide state such as Prefs, the asset
 * cache and the analytics sink is reset on both sides of each test.
 */
#include "store_fixture.h"

#include "garage/register_types.h"
#include "level/globel_values.h"
#include "level/register_types.h"
#include "platform/core/assets.h"
#include "platform/core/clock.h"
#include "platform/core/content.h"
#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"
#include "platform/core/register_types.h"
#include "platform/core/scene_manager.h"
#include "platform/prefs/prefs.h"
#include "platform/render/material.h"
#include "platform/render/register_types.h"
#include "platform/render/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/register_types.h"
#include "services/google_ad_mob_controller.h"
#include "services/register_types.h"

namespace wt::test {

// The rows are filled by position, so their values must follow the member order of StoreCase; most
// members are strings, and a swapped pair would still compile. The paint store must stay last,
// because its own tests fetch it with back(). The function-local static is built on first use, so
// it is ready when test suites are instantiated during static initialisation.
const std::vector<StoreCase>& AllStores() {
    static const std::vector<StoreCase> stores = {
        {"DashStoremanager",
         "DashStore",
         "DashItem",
         "Dashfiles",
         "CurrentDashitem",
         "Cockpit/DashItem",
         "MainDash",
         "GetRewardedDashItems",
         true,
         "dashitem_get",
         "DashItems",
         "DashItemReward",
         "dash_btnclicked",
         {"Dash BtnClicked", "SelectedDashDashItem"}},
        {"ShifterStoremanager",
         "ShifterStore",
         "Shifter",
         "Shifterfiles",
         "CurrentShifter",
         "Cockpit/Shifter",
         "MainShifter",
         "GetRewardedShifter",
         true,
         "shifteritem_get",
         "ShifterItems",
         "ShifterReward",
         "shifter_btnclicked",
         {"Shifter BtnClicked", "SelectedShifterShifter"}},
        {"SteeringStoremanager",
         "SteeringStore",
         "Steering",
         "Steeringfiles",
         "CurrentSteering",
         "Cockpit/Steering",
         "MainSteering",
         "GetRewardedSteering",
         true,
         "steeringitem_get",
         "SteeringItems",
         "SteeringReward",
         "steering_btnclicked",
         {"steering BtnClicked", "SelectedSteeringSteering"}},
        {"StickerStoremanager",
         "StickerStore",
         "Sticker",
         "Stickerfiles",
         "CurrentSticker",
         "Cockpit/Sticker",
         "MainSticker",
         "GetRewardedSticker",
         false,
         "stickeritem_get",
         "StickerItems",
         "StickerReward",
         "sticker_btnclicked",
         {"Sticker BtnClicked", "SelectedStikerSticker"}},
        {"VehicleColour",
         "PaintStore",
         "Vehicle",
         "Vehiclefiles",
         "CurrentVehicle",
         "",
         "MainVehicle",
         "GetRewardedVehicle",
         true,
         "vehicleitem_get",
         "VehicleItems",
         "VehicleReward",
         "vehicletexture_btnclicked",
         {"SelectedVehicleVehicle", "vehicletexture BtnClicked"}},
    };
    return stores;
}

// The result becomes part of the test's name, so each type must be unique and made of letters,
// digits or underscores.
std::string PrintStore(const ::testing::TestParamInfo<StoreCase>& info) { return info.param.type; }

// Types are registered before any scene is loaded, because scene files name their components by
// type.
StoreTest::StoreTest() {
    Log::SetStderrEnabled(false);
    RegisterCoreTypes();
    RegisterUiTypes();
    RegisterRenderTypes();
    RegisterLevelTypes();
    RegisterServicesTypes();
    RegisterGarageTypes();
    Content::SetRoot(std::filesystem::path(WT_SOURCE_DIR) / "tests/garage/fixtures/stores");
    // Paints change the loaded materials; every test starts from the files.
    Assets::ClearCache();
    // Scenes are loaded by their position in this list: LoadStores asks for index 2, "GamePlay".
    // The first two entries share one menu file.
    engine.scenes().SetList({{"Boot", "menu.json"}, {"MainMenu", "menu.json"}, {"GamePlay", "store_panels.json"}});
    ProgressAnalytics::Install(analytics);
    Prefs::Close();  // in memory: every test starts from an empty profile
    GlobelValues::ItemType.clear();
}

// The order matters: objects are destroyed while the ad system still exists, then the system is
// detached, and only then are the SDKs it was built on released. `system` is null unless
// BringUpAds ran. The remaining lines reset state that outlives the fixture.
StoreTest::~StoreTest() {
    engine.DestroyAll();
    if (system) system->Detach();
    sdks.reset();
    ProgressAnalytics::Install(nullptr);
    Time::SetTimeScale(1);
    GlobelValues::ItemType.clear();
    Assets::ClearCache();
    Prefs::Close();
}

void StoreTest::LoadStores() {
    // LoadSceneNow reports failure as text, so "" means success. A failed ASSERT in a helper like
    // this one leaves only the helper; the calling test carries on.
    ASSERT_EQ(engine.scenes().LoadSceneNow(2), "");
    Frames(1);
}

void StoreTest::Open(const StoreCase& store) {
    At("Canvas/" + store.panel)->SetActive(true);
    Frames(1);
}

void StoreTest::Close(const StoreCase& store) {
    At("Canvas/" + store.panel)->SetActive(false);
    Frames(1);
}

// The reference belongs to the loaded scene, so it must not be kept across another LoadStores.
// Throwing ends the test with a clear message when the panel lacks the component.
Component& StoreTest::Store(const StoreCase& store) {
    for (const auto& c : At("Canvas/" + store.panel)->components())
        if (c->TypeName() == store.type) return *c;
    throw std::runtime_error("no " + store.type + " on " + store.panel);
}

void StoreTest::Call(const StoreCase& store, const std::string& method, const MethodArg& arg) {
    ASSERT_TRUE(Store(store).CallMethod(method, arg)) << store.type << "." << method;
}

nlohmann::json StoreTest::Field(const StoreCase& store, const std::string& field) {
    Component& c = Store(store);
    for (const FieldInfo* f : DescOf(c)->AllFields())
        if (f->name == field) return f->toJson(c);
    // Records a failure and returns a null JSON value, so the test can go on and report its
    // remaining checks.
    ADD_FAILURE() << store.type << " has no field " << field;
    return nullptr;
}

// Throws instead of returning null, because callers use the result at once.
GameObject* StoreTest::At(const std::string& path) {
    GameObject* go = FindByPath(path);
    if (!go) throw std::runtime_error("no object " + path);
    return go;
}

// Children are picked by position within the tile: 0 is the picture and 1 the lock. Reordering
// them in the scene file would make the colour and lock checks read the wrong object.
GameObject* StoreTest::TileChild(const StoreCase& store, int item, int child) {
    return At("Canvas/" + store.panel + "/Row/Frame" + std::to_string(item) + "/Tile")
        ->transform()
        ->GetChild(static_cast<size_t>(child))
        ->gameObject();
}

Color StoreTest::PictureColour(const StoreCase& store, int item) {
    return TileChild(store, item, 0)->GetComponent<Image>()->color;
}

Color StoreTest::FrameColour(const StoreCase& store, int item) {
    return At("Canvas/" + store.panel + "/Row/Frame" + std::to_string(item))->GetComponent<Image>()->color;
}

std::vector<int> StoreTest::UnlockedTiles(const StoreCase& store) {
    std::vector<int> out;
    for (int i = 0; i < 8; ++i)
        if (!Locked(store, i)) out.push_back(i);
    return out;
}

std::string StoreTest::SpriteOf(const std::string& imagePath) {
    Image* image = At(imagePath)->GetComponent<Image>();
    return image && image->sprite.asset ? image->sprite.asset->path() : "<none>";
}

// Relies on the asset cache handing back the same loaded material that a paint changed, not a
// fresh copy of the file.
std::string StoreTest::BodyTexture(int body) {
    auto material = Assets::Load<Material>("bodies/body" + std::to_string(body) + ".json");
    auto texture = material->GetTexture(Material::kMainTex);
    return texture ? texture->path() : "<none>";
}

std::vector<std::string> StoreTest::CustomEvents() const {
    std::vector<std::string> names;
    for (const auto& e : analytics->events)
        if (e.kind == "custom") names.push_back(e.name);
    return names;
}

void StoreTest::BringUpAds(double fill) {
    AdsConfig config;
    ASSERT_EQ(config.Apply({{"seed", 11},
                            {"latency", 0.2},
                            {"fill", fill},
                            {"seconds", {{"interstitial", 0.5}, {"rewarded", 0.5}, {"appOpen", 0.5}}},
                            {"failToOpen", 0}}),
              "");
    sdks = std::make_unique<LocalSdks>(config, dir.path(), engine.mainThread());
    system = std::make_shared<SdkSystem>(*sdks);
    engine.AddSystem(system);
    GameObject* go = CreateGameObject("AdsManager");
    // Kept inactive while the components are added and the ids filled in, so that they start with
    // their settings complete when the object is activated below.
    go->SetActive(false);
    go->AddComponent<GoogleAdMobController>();
    facade = go->AddComponent<AdsManager>();
    facade->admobRewardedID = "test/rewarded";
    facade->admobInterstitialID = "test/interstitial";
    facade->admobBannerID = "test/banner";
    facade->appOpenID = "test/app-open";
    facade->ironsourceKey = "test-mediation-key";
    go->SetActive(true);
    Frames(1);
    facade->StartConsent();
    ASSERT_TRUE(RunUntil([&] {
        GoogleAdMobController* c = facade->admob.Get();
        // With a fill of 0 no advert ever loads, so initialisation alone is enough; waiting for
        // adverts would run into the frame limit.
        return c && c->isInitialize && (fill == 0 || (c->rewarded.rewardedAd && c->appOpenAd));
    }));
    // Let the start-up app-open advert come and go.
    Seconds(1.5);
    // The result is ignored because there may be no advert to close, as with a fill of 0.
    CloseAd("AppOpen");
    // The local SDKs bring their own progress analytics; the tests read the recording.
    ProgressAnalytics::Install(analytics);
}

bool StoreTest::CloseAd(const std::string& name) {
    GameObject* close = FindByPath("AdOverlay/" + name + "/Close");
    if (!close || !close->activeInHierarchy()) return false;
    close->GetComponent<Button>()->Press();
    Frames(2);
    return true;
}

// Tests the condition before each frame, so a condition that already holds costs no time. The
// default limit of 1200 frames is 20 simulated seconds; running out records a failure as well as
// returning false.
bool StoreTest::RunUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        Frames(1);
    }
    ADD_FAILURE() << "not reached in " << limit << " frames";
    return false;
}

void StoreTest::Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60.0);
}

}  // namespace wt::test
