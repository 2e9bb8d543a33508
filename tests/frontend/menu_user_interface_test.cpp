/*
 * Tests the main menu's panels, stored settings and level buttons on the fixture's MainMenu scene.
 * What is showing is captured as one Screens value: Put() forces a starting state, a command or
 * the Escape key acts on it, and Current() is compared with the expected result. Values the menu
 * reads when it starts, such as Prefs entries and GameDesign::isnext, have to be set before
 * StartMenu(), which runs the starting frame. Delays are counted in exact frames of 1/16 s.
 */
#include "frontend_test.h"

#include "platform/core/clock.h"
#include "platform/core/transform.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

#include <cmath>
#include <vector>

using namespace wt;
using namespace wt::test;

namespace {

// Which screens of the fixture menu are up, and whether its animation runs.
struct Screens {
    bool menu, mainAd, showRoom, showroomPanel, levels, exit, animation;
    // Compares all seven flags, so an expectation also pins the screens that a command must leave
    // alone.
    bool operator==(const Screens&) const = default;
};

// GoogleTest finds this by argument lookup and prints named flags when a comparison fails, instead
// of raw bytes.
std::ostream& operator<<(std::ostream& out, const Screens& s) {
    return out << "{menu " << s.menu << ", mainAd " << s.mainAd << ", showRoom " << s.showRoom << ", showroomPanel "
               << s.showroomPanel << ", levels " << s.levels << ", exit " << s.exit << ", animation " << s.animation
               << "}";
}

// In field order: menu, mainAd, showRoom, showroomPanel, levels, exit, animation.
constexpr Screens kMenuScreen{true, true, false, false, false, false, true};
constexpr Screens kQuitScreen{false, false, false, false, false, true, true};
constexpr Screens kShowroomScreen{false, false, true, true, false, false, false};
// ShowroomPanel stays active under the level panel; this is also the state that the "levels"
// command produces.
constexpr Screens kLevelScreen{false, false, false, true, true, false, false};

class MenuTest : public FrontendTest {
protected:
    // Loads the menu scene and runs the frame in which the menu starts.
    void StartMenu() {
        LoadNow("MainMenu");
        Frames();
    }
    // Dereferences without a check, so call it only while a menu is loaded: Instance() is null in
    // the GamePlay scene.
    static MenuUserInterface& Menu() { return *MenuUserInterface::Instance(); }

    Screens Current() const {
        return {At("MenuPanel")->activeSelf(),
                At("MainAd")->activeSelf(),
                At("ShowRoom")->activeSelf(),
                At("ShowroomPanel")->activeSelf(),
                At("Levels")->activeSelf(),
                At("Exit")->activeSelf(),
                At("MenuPanel")->GetComponent<Animator>()->enabled()};
    }
    // Sets the objects directly, past the menu's own commands, so a case can begin in any state.
    // It does not cancel delayed steps that the menu has pending.
    void Put(const Screens& s) {
        At("MenuPanel")->SetActive(s.menu);
        At("MainAd")->SetActive(s.mainAd);
        At("ShowRoom")->SetActive(s.showRoom);
        At("ShowroomPanel")->SetActive(s.showroomPanel);
        At("Levels")->SetActive(s.levels);
        At("Exit")->SetActive(s.exit);
        At("MenuPanel")->GetComponent<Animator>()->SetEnabled(s.animation);
    }
    std::vector<bool> Interactable() const {
        std::vector<bool> out;
        for (const char* path : {"Levels/L1", "Levels/L2", "Levels/L3", "Levels/L4"})
            out.push_back(At(path)->GetComponent<Button>()->interactable);
        return out;
    }
    // The release gets a frame of its own, so the next tap starts from a key that is up.
    void TapEscape() {
        input->PushKey(Key::Escape, true);
        Frames();
        input->PushKey(Key::Escape, false);
        Frames();
    }
};

TEST_F(MenuTest, StartsOnAnEmptyProfileWithSoundOnTwoLivesAndZeroStored) {
    MenuUserInterface::isrewardCoins = true;
    AudioListener::SetPause(true);
    LoadNow("MainMenu");
    // Set after the load and before the first frame, so the return to 1 checked below has to come
    // from that frame.
    engine.clock().SetTimeScale(0);
    Frames();
    EXPECT_EQ(At("Lives")->GetComponent<Text>()->text, "0 Lives");
    EXPECT_EQ(MenuUserInterface::Currentlives, 2);
    EXPECT_EQ(MenuUserInterface::ReusableLives, 0);
    // The fixture's reset leaves Level at 2, so a 1 here was written as the menu started.
    EXPECT_EQ(MenuUserInterface::Level, 1);
    EXPECT_FALSE(MenuUserInterface::isrewardCoins);
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_TRUE(Menu().IsmusicOn);
    EXPECT_FALSE(AudioListener::pause());
    EXPECT_TRUE(At("MenuPanel/On")->activeSelf());
    EXPECT_FALSE(At("MenuPanel/Off")->activeSelf());
    EXPECT_EQ(Current(), kMenuScreen);
    EXPECT_EQ(Interactable(), (std::vector<bool>{true, false, true, false}));
}

TEST_F(MenuTest, LevelButtonsUpToTheStoredLevelsOpenAndTheOthersKeepTheSceneState) {
    struct Case {
        int levels;
        std::vector<bool> interactable;
    };
    // -1 opens nothing and so shows the scene's own flags, in which L3 is already interactable. 0
    // opens L1, and 1 opens L1 and L2. 40 is far beyond the four buttons and must simply open them
    // all.
    const Case cases[] = {
        {-1, {false, false, true, false}}, {0, {true, false, true, false}}, {1, {true, true, true, false}},
        {3, {true, true, true, true}},     {40, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levels);
        Prefs::SetInt("levels", c.levels);
        // Loads the scene afresh, so buttons opened in one case do not carry over to the next.
        StartMenu();
        EXPECT_EQ(Interactable(), c.interactable);
    }
}

TEST_F(MenuTest, LivesLabelShowsTheStoredLivesAtStartAndOnSetLives) {
    Prefs::SetInt("lives", 3);
    StartMenu();
    EXPECT_EQ(At("Lives")->GetComponent<Text>()->text, "3 Lives");
    EXPECT_EQ(MenuUserInterface::ReusableLives, 3);
    // Currentlives is 2 whatever the profile holds; the label and ReusableLives are what follow
    // the stored number.
    EXPECT_EQ(MenuUserInterface::Currentlives, 2);

    Prefs::SetInt("lives", 5);
    Menu().SetLives();
    EXPECT_EQ(At("Lives")->GetComponent<Text>()->text, "5 Lives");
    EXPECT_EQ(MenuUserInterface::ReusableLives, 5);
    EXPECT_EQ(MenuUserInterface::Currentlives, 2);
}

TEST_F(MenuTest, AnyNonZeroMusicValueStartsMuted) {
    // The stored value acts as a mute flag: 0 means sound on, and anything else, negative numbers
    // included, means off.
    const int values[] = {0, 1, 7, -3};
    for (int music : values) {
        SCOPED_TRACE(music);
        Prefs::SetInt("music", music);
        StartMenu();
        const bool on = music == 0;
        EXPECT_EQ(Menu().IsmusicOn, on);
        EXPECT_EQ(AudioListener::pause(), !on);
        EXPECT_EQ(At("MenuPanel/On")->activeSelf(), on);
        EXPECT_EQ(At("MenuPanel/Off")->activeSelf(), !on);
    }
}

TEST_F(MenuTest, MusicPressedTwiceComesBackAndWritesBothValues) {
    for (int start : {0, 1}) {
        SCOPED_TRACE(start);
        Prefs::SetInt("music", start);
        StartMenu();
        std::vector<int> written;
        for (int press = 0; press < 2; ++press) {
            Menu().MenuUI("music");
            // The default of -1 tells a missing entry from a stored 0.
            written.push_back(Prefs::GetInt("music", -1));
            const bool on = written.back() == 0;
            EXPECT_EQ(Menu().IsmusicOn, on);
            EXPECT_EQ(AudioListener::pause(), !on);
            EXPECT_EQ(At("MenuPanel/On")->activeSelf(), on);
            EXPECT_EQ(At("MenuPanel/Off")->activeSelf(), !on);
        }
        // Starting from 0 the presses write 1 then 0; starting from 1 they write 0 then 1.
        EXPECT_EQ(written, (std::vector<int>{1 - start, start}));
    }
}

TEST_F(MenuTest, AfterAFinishedLevelItOpensOnTheLevelPanel) {
    GameDesign::isnext = true;
    StartMenu();
    EXPECT_TRUE(At("Levels")->activeSelf());
    EXPECT_FALSE(At("MainAd")->activeSelf());
    // Opening the level panel does not use up the flag; going back from that panel clears it, as a
    // later test checks.
    EXPECT_TRUE(GameDesign::isnext);
}

TEST_F(MenuTest, CommandsMoveBetweenScreens) {
    struct Case {
        const char* name;
        const char* command;
        Screens before;
        Screens after;
    };
    // Right after "play" the menu panel is still up and ShowroomPanel still down, as that swap
    // comes a second later. From the quit confirmation, "no" brings the advert back, while "back"
    // and "cross" leave it hidden.
    const Case cases[] = {
        {"play shows the showroom at once", "play", kMenuScreen, {true, false, true, false, false, false, false}},
        {"levels",
         "levels",
         {false, false, true, true, false, false, false},
         {false, false, false, true, true, false, false}},
        {"back on the quit confirmation", "back", kQuitScreen, {true, false, false, false, false, false, true}},
        {"back on the menu panel", "back", kMenuScreen, kQuitScreen},
        {"back on the showroom", "back", kShowroomScreen, kMenuScreen},
        {"back on the level panel", "back", kLevelScreen, {false, false, true, true, false, false, false}},
        {"no", "no", kQuitScreen, kMenuScreen},
        {"cross leaves the advert hidden", "cross", kQuitScreen, {true, false, false, false, false, false, true}},
        {"exit", "exit", kMenuScreen, {true, true, false, false, false, true, true}},
        {"commands are case-sensitive", "Play", kMenuScreen, kMenuScreen},
        {"an unknown command does nothing", "garage", kShowroomScreen, kShowroomScreen},
    };
    StartMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.before);
        Menu().MenuUI(c.command);
        EXPECT_EQ(Current(), c.after);
        EXPECT_FALSE(Application::QuitRequested());
        // Drops the delayed swap that "play" leaves pending, so that no case hands a waiting step
        // to the next.
        Menu().CancelInvoke();
    }
}

TEST_F(MenuTest, ShowroomPanelFollowsPlayOneSecondLater) {
    StartMenu();
    Menu().MenuUI("play");
    // 15 frames are 0.9375 s, just short of the delay; the one after them completes the second.
    Frames(15);
    EXPECT_FALSE(At("ShowroomPanel")->activeSelf());
    EXPECT_TRUE(At("MenuPanel")->activeSelf());
    Frames();
    EXPECT_TRUE(At("ShowroomPanel")->activeSelf());
    EXPECT_FALSE(At("MenuPanel")->activeSelf());
}

TEST_F(MenuTest, BackFromTheLevelPanelAfterAFinishedLevelGoesToTheShowroomAndEndsTheHandOver) {
    GameDesign::isnext = true;
    StartMenu();
    // Here the menu panel is still active beneath the level panel, unlike in kLevelScreen, which
    // is why a "back" that ran on into the menu step would be visible.
    const Screens opened = Current();
    ASSERT_TRUE(opened.levels);
    Menu().MenuUI("back");
    EXPECT_FALSE(GameDesign::isnext);
    // Only the showroom step runs: the menu panel is not swapped for the quit confirmation.
    EXPECT_EQ(Current(), (Screens{true, false, true, false, false, false, false}));
    // Sixteen frames are one second, the same delay as after "play"; then the menu panel goes down
    // and ShowroomPanel comes up.
    Frames(16);
    EXPECT_EQ(Current(), kShowroomScreen);
}

TEST_F(MenuTest, EscapeGoesOneStepBack) {
    struct Case {
        const char* name;
        Screens before;
        Screens after;
    };
    // Escape gives the same result as "back" in three of these cases, but from the quit
    // confirmation it also restores the advert, as "no" does.
    const Case cases[] = {
        {"quit confirmation closes", kQuitScreen, kMenuScreen},
        {"menu panel asks to quit", kMenuScreen, kQuitScreen},
        {"showroom returns to the running menu", kShowroomScreen, kMenuScreen},
        {"level panel returns to the showroom", kLevelScreen, {false, false, true, true, false, false, false}},
    };
    StartMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.before);
        // Two frames run per tap, so a second step taken on the release would show up in the
        // comparison.
        TapEscape();
        EXPECT_EQ(Current(), c.after);
    }
}

TEST_F(MenuTest, YesQuitsTheGame) {
    StartMenu();
    Menu().MenuUI("yes");
    EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(MenuTest, LevelButtonSetsLevelShowsTheOverlayAndLoadsGamePlay) {
    Prefs::SetInt("LevelNo", 4);
    StartMenu();
    Menu().LevelToSelect(16);
    EXPECT_EQ(MenuUserInterface::Level, 16);
    EXPECT_TRUE(At("Loading")->activeSelf());
    EXPECT_TRUE(FramesUntilScene("GamePlay"));
    // The chosen level travels in the static Level; the stored LevelNo must keep its 4 and not
    // become 16.
    EXPECT_EQ(Prefs::GetInt("LevelNo", 0), 4);
}

TEST_F(MenuTest, WithoutAGameplaySceneTheOverlayStaysAndTheGameGoesOn) {
    StartMenu();
    // Replaced once the menu is running, so MainMenu stays active while a lookup of GamePlay now
    // fails.
    engine.scenes().SetList({{"MainMenu", "scenes/menu.json"}});
    Menu().LevelToSelect(3);
    Frames(20);
    EXPECT_TRUE(log.ContainsAt(LogLevel::Error, "scene \"GamePlay\" is not in the scene list"));
    EXPECT_TRUE(At("Loading")->activeSelf());
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
}

TEST_F(MenuTest, InstanceIsFoundAgainAfterEachLoad) {
    StartMenu();
    MenuUserInterface* first = MenuUserInterface::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, At("Menu")->GetComponent<MenuUserInterface>());
    LoadNow("GamePlay");
    EXPECT_EQ(MenuUserInterface::Instance(), nullptr);
    LoadNow("MainMenu");
    // No frame has run since the load and the object is inactive, yet the lookup must still find
    // the component.
    At("Menu")->SetActive(false);
    EXPECT_EQ(MenuUserInterface::Instance(), At("Menu")->GetComponent<MenuUserInterface>());
}

TEST_F(MenuTest, CameraGlidesTowardsItsTargetWhileLevelNoIsNotNegative) {
    // 0 is the lowest value that still glides, and -1 the first that does not.
    for (int levelNo : {0, 35, -1}) {
        SCOPED_TRACE(levelNo);
        Prefs::SetInt("LevelNo", levelNo);
        StartMenu();  // the first frame glides too
        Frames(3);
        const Transform& cam = *At("cam")->transform();
        // car1 is 16 units along x: each frame of 1/16 s removes a sixteenth of the rest.
        const float x = levelNo >= 0 ? 16.f * (1.f - std::pow(15.f / 16.f, 4.f)) : 0.f;
        // Four frames leave (15/16)^4, about 0.7725, of the distance, so the camera stands near
        // 3.64 of the 16 units.
        EXPECT_NEAR(cam.position().x, x, 1e-4f);
        // The exact comparison is intended: without a glide the rotation must be untouched, and
        // with one it has already turned a little towards the target.
        EXPECT_EQ(cam.rotation() == IdentityRotation(), levelNo < 0);
    }
}

}  // namespace
