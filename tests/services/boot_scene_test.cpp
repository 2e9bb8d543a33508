#include "services_fixture.h"

#include "frontend/register_types.h"
#include "platform/audio/register_types.h"
#include "platform/core/content.h"
#include "platform/core/object_ops.h"
#include "platform/core/scene_manager.h"
#include "services/dialog_box.h"

#include <fstream>

using namespace wt;
using namespace wt::test;

// The shipped boot scene with a stand-in for the scene after it.
class BootSceneTest : public ServicesTest {
protected:
    void SetUp() override {
        RegisterAudioTypes();
        RegisterFrontendTypes();
        std::filesystem::create_directories(dir / "content/scenes");
        std::filesystem::copy_file(std::filesystem::path(WT_SOURCE_DIR) / "content/scenes/boot.json",
                                   dir / "content/scenes/boot.json");
        // The dialog template draws shipped pictures.
        std::filesystem::copy(std::filesystem::path(WT_SOURCE_DIR) / "content/sprites", dir / "content/sprites",
                              std::filesystem::copy_options::recursive);
        WriteFile(dir / "content/scenes/next.json", R"({"objects": [{"name": "Menu"}]})");
        WriteFile(
            dir / "content/scenes.json",
            R"({"scenes": [{"name": "Boot", "file": "scenes/boot.json"}, {"name": "MainMenu", "file": "scenes/next.json"}]})");
        previousRoot_ = Content::Root();
        Content::SetRoot(dir / "content");
        ASSERT_TRUE(engine.scenes().LoadList(dir / "content/scenes.json"));
        StartSdks();
    }
    void TearDown() override { Content::SetRoot(previousRoot_); }
    std::filesystem::path previousRoot_;
};

TEST_F(BootSceneTest, TheFacadeStartsInTheBootSceneAndOutlivesEverySceneChange) {
    ASSERT_EQ(engine.scenes().LoadSceneNow(0), "");
    AdsManager* ads = AdsManager::Instance();
    ASSERT_NE(ads, nullptr);
    ASSERT_NE(ads->admob.Get(), nullptr);
    ASSERT_NE(ads->DialogBox.Get(), nullptr);
    ASSERT_NE(ads->_Canvas(), nullptr);
    EXPECT_FALSE(ads->DialogBox->gameObject()->activeSelf());  // the template waits switched off
    // The loading screen hands over after 2 s and starts consent; the networks come up in the next scene.
    ASSERT_TRUE(RunUntil([&] { return Scenes::ActiveName() == "MainMenu"; }));
    ASSERT_TRUE(RunUntil([&] { return ads->admob->isInitialize; }));
    ASSERT_TRUE(RunUntil([&] { return OverlayPanel("Banner") != nullptr; }));
    EXPECT_EQ(AdsManager::Instance(), ads);
    EXPECT_TRUE(log.Contains("The App has been launched1times"));

    // The boot scene again: its copy of the façade removes itself.
    ads->IsAdShow = true;
    ASSERT_EQ(engine.scenes().LoadSceneNow(0), "");
    Frames(2);
    EXPECT_EQ(AdsManager::Instance(), ads);
    EXPECT_TRUE(ads->IsAdShow);
    EXPECT_EQ(FindObjectsOfType<AdsManager>(true).size(), 1u);

    // The rate-us dialog lands on the façade's own canvas.
    ads->ShowRateUsPopUp();
    GameObject* dialog = FindByPath("AdsManager/PopUpCanvas/RateUsPopUp");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->activeInHierarchy());
}
