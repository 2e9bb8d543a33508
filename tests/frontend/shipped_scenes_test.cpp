/*
 * Loads the game's own scene files through the engine and checks that the objects, fields and
 * links the front end relies on came out of them. The fixture points the content root at the
 * source tree; a test then loads one scene through Load, finds the component and reads the fields
 * that loading filled. The tests run no frames themselves.
 */
#include "frontend_test.h"

#include "frontend/loading.h"
#include "platform/core/reflection.h"
#include "platform/system/open_url.h"
#include "platform/ui/button.h"

#include <nlohmann/json.hpp>

#include <variant>

using namespace wt;
using namespace wt::test;

namespace {

// What the front end's components need of the scenes the game ships.
class ShippedScenesTest : public FrontendTest {
protected:
    ShippedScenesTest() { Content::SetRoot(std::filesystem::path(WT_SOURCE_DIR) / "content"); }
    void Load(const char* file, const char* name, int index) {
        // LoadFileNow answers with an empty text on success. A failed ASSERT leaves only this
        // helper, so each test still checks the component it looks up before using it.
        ASSERT_EQ(engine.scenes().LoadFileNow(Content::Root() / file, name, index), "");
    }
};

TEST_F(ShippedScenesTest, MenuHasEveryScreenAndThirtySixLevelButtonsInOrder) {
    Load("scenes/main_menu.json", "MainMenu", 1);
    MenuUserInterface* menu = MenuUserInterface::Instance();
    ASSERT_NE(menu, nullptr);
    // Each name is kept beside its field's state so that a failure says which link is unset, and
    // EXPECT lets one run report them all.
    const std::pair<const char*, bool> required[] = {
        {"MainAd", bool(menu->MainAd)},
        {"MenuPanel", bool(menu->MenuPanel)},
        {"ShowRoom", bool(menu->ShowRoom)},
        {"ShowroomPanel", bool(menu->ShowroomPanel)},
        {"LevelsPanel", bool(menu->LevelsPanel)},
        {"ExitPanel", bool(menu->ExitPanel)},
        {"mainMenu", bool(menu->mainMenu)},
        {"cam", bool(menu->cam)},
        {"car1", bool(menu->car1)},
        {"MusicOn", bool(menu->MusicOn)},
        {"MusicOff", bool(menu->MusicOff)},
        {"Loading", bool(menu->Loading)},
        {"LivesText", bool(menu->LivesText)},
    };
    for (auto [field, set] : required) EXPECT_TRUE(set) << field;

    ASSERT_EQ(menu->LevelsToiteract.size(), 36u);
    for (size_t i = 0; i < menu->LevelsToiteract.size(); ++i) {
        SCOPED_TRACE(i);
        Button* button = menu->LevelsToiteract[i].Get();
        ASSERT_NE(button, nullptr);
        // Button i passes i + 1; only the first is open before the menu starts.
        ASSERT_EQ(button->onClick.bindings.size(), 1u);
        const UIEventBinding& b = button->onClick.bindings[0];
        EXPECT_EQ(b.target.Get(), menu);
        EXPECT_EQ(b.method, "LevelToSelect");
        // The bound argument is a variant, and std::get throws if the scene stored something other
        // than an int. The last button, at index 35, must pass 36.
        EXPECT_EQ(std::get<int>(b.arg), static_cast<int>(i) + 1);
        EXPECT_EQ(button->interactable, i == 0);
    }
    for (const std::string* url : {&menu->Ad1Url, &menu->QuiteAdUrl, &menu->RateUrl, &menu->Link1Url, &menu->Link2Url})
        EXPECT_EQ(UrlRefusal(*url), "") << *url;
}

TEST_F(ShippedScenesTest, BootScreenHasItsScreenAndBarAndTheAdsManagerObject) {
    Load("scenes/boot.json", "Boot", 0);
    Loading* loading = FindObjectOfType<Loading>(true);
    ASSERT_NE(loading, nullptr);
    const TypeDesc* type = DescOf(*loading);
    for (const char* field : {"LoadingScreen", "loadingSlider"})
        EXPECT_FALSE(type->FindField(field)->toJson(*loading).is_null()) << field;
    EXPECT_NE(FindByPath("AdsManager"), nullptr);
}

}  // namespace
