/*
 * Sends command strings to the gameplay controller and checks what they leave behind: stored
 * settings, static flags, the time scale and the panels shown. A test stores its level number,
 * loads the scene through the fixture, sends a command directly rather than through a button, then
 * runs frames so that timers and scene loads can happen. A reload is recognised by the old
 * controller being gone, so a raw pointer to it must not be used afterwards.
 */
#include "level_fixture.h"

#include "level/game_design.h"
#include "level/menu_state.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/prefs/prefs.h"
#include "platform/system/application.h"
#include "platform/ui/button.h"

using namespace wt;
using namespace wt::test;

class Commands : public LevelTest {
protected:
    GameDesign* gd = nullptr;
    // The level number goes into the profile before the scene loads, because the level start reads
    // it from there.
    void Start(int levelNo = 0) {
        Prefs::SetInt("LevelNo", levelNo);
        LoadLevelScene();
        gd = GameDesign::Instance();
        ASSERT_NE(gd, nullptr);
    }
    // Frames until the gameplay scene was loaded again (a fresh controller), at most `limit`.
    bool ReloadedWithin(int limit) {
        // A Ref turns empty when its object is destroyed; the raw gd would just dangle.
        Ref<GameDesign> old(gd);
        for (int i = 0; i < limit; ++i) {
            // Waiting before the frame makes the limit count frames, whatever time the build
            // takes.
            engine.scenes().WaitForBuilds();  // the async loader's worker
            Frames(1);
            if (!old) {
                Frames(1);  // the new scene's components start
                gd = GameDesign::Instance();
                return true;
            }
        }
        // Without a reload gd still points at the same live controller.
        return false;
    }
};

TEST_F(Commands, NextPaysAdvancesAndReloads) {
    struct Case {
        int levelNo;
        int cash;
        int nextLevel;
        bool dashboardReward;
    };
    // Levels count from 0 and the fixture has 36, so 35 wraps to 0. For {1, 120, 2, true} the cash
    // becomes 170, level 2 is stored, and the dashboard opens in place of a reload.
    const Case cases[] = {{0, 0, 1, false}, {1, 120, 2, true}, {2, 0, 3, false},  {3, 5, 4, true},
                          {5, 0, 6, true},  {6, 0, 7, false},  {35, 10, 0, false}};
    for (const Case& c : cases) {
        // The profile lasts through the whole loop, so each case sets its own cash and level.
        Prefs::SetInt("Cash", c.cash);
        Start(c.levelNo);
        gd->GuiControl("next");
        EXPECT_EQ(Prefs::GetInt("Cash", 0), c.cash + 50);
        EXPECT_EQ(GameDesign::LevelCash, c.cash + 50);
        EXPECT_EQ(Prefs::GetInt("LevelNo", 0), c.nextLevel) << c.levelNo;
        EXPECT_FALSE(FindByPath("Canvas/Complete/Next")->GetComponent<Button>()->interactable);
        if (c.dashboardReward) {
            // 89 frames of 1/60 s come to about 1.48 s, just short of the delay.
            Frames(89);
            EXPECT_FALSE(Active("Canvas/DashBoardCanvas"));
            Frames(1);  // 1.5 s
            EXPECT_TRUE(Active("Canvas/DashBoardCanvas"));
            EXPECT_FALSE(GameDesign::isnext);
            EXPECT_FALSE(ReloadedWithin(30));
        } else {
            // Checked before the reload, since the next level start clears the flag.
            EXPECT_TRUE(GameDesign::isnext);
            EXPECT_TRUE(Active("Canvas/Loading"));
            ASSERT_TRUE(ReloadedWithin(600)) << c.levelNo;
            EXPECT_EQ(Scenes::ActiveName(), "GamePlay");
            EXPECT_FALSE(GameDesign::isnext);  // cleared by the new level start
            EXPECT_EQ(TextAt("Canvas/HUD/LevelText"), "Level #  " + std::to_string(c.nextLevel + 1));
        }
    }
}

// Same step to the next level as "next", with the wrap from 35 to 0, but the cash stays at 10.
TEST_F(Commands, HomeCompleteAdvancesWithoutPaying) {
    for (int from : {4, 35}) {
        Prefs::SetInt("Cash", 10);
        Start(from);
        // Raised by hand so that the check below shows the command clearing it.
        GameDesign::isCheckPointCollected = true;
        gd->GuiControl("homeComplete");
        EXPECT_EQ(Prefs::GetInt("LevelNo", 0), from == 35 ? 0 : from + 1);
        EXPECT_EQ(Prefs::GetInt("Cash", 0), 10);
        EXPECT_TRUE(Active("Canvas/Loading"));
        EXPECT_FALSE(GameDesign::isCheckPointCollected);
        EXPECT_TRUE(ReloadedWithin(600));
    }
}

TEST_F(Commands, PauseAndResume) {
    Start();
    gd->GuiControl("pause");
    EXPECT_EQ(Time::timeScale(), 0.f);
    EXPECT_FALSE(Active("Canvas/HUD"));
    EXPECT_TRUE(Active("Canvas/Pause"));
    // Raised here so that resume has a flag to clear, whatever pause did with it.
    GameDesign::isGamePause = true;
    gd->GuiControl("resume");
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_TRUE(Active("Canvas/HUD"));
    EXPECT_FALSE(Active("Canvas/Pause"));
    EXPECT_FALSE(GameDesign::isGamePause);
}

// The retry mark lives in both a static and the profile. Both are read before the reload, as the
// new level start uses them to skip the panel and then resets them.
TEST_F(Commands, RetryReloadsAndSkipsTheStartPanel) {
    Start();
    gd->GuiControl("retry");
    EXPECT_TRUE(GameDesign::isRestart);
    EXPECT_EQ(Prefs::GetInt("Retry", 0), 1);
    EXPECT_FALSE(FindByPath("Canvas/Fail/Retry")->GetComponent<Button>()->interactable);
    ASSERT_TRUE(ReloadedWithin(600));
    EXPECT_FALSE(Active("Canvas/StartPanel"));
    EXPECT_EQ(Prefs::GetInt("Retry", 0), 0);
    EXPECT_FALSE(GameDesign::isRestart);
}

TEST_F(Commands, ContinueSpendsALifeAndReloadsFiveSecondsLater) {
    Start();
    MenuState::Currentlives = 0;  // the count may go below 0
    // Unlike with "homeComplete", this flag has to survive the reload.
    GameDesign::isCheckPointCollected = true;
    gd->GuiControl("continue");
    EXPECT_EQ(MenuState::Currentlives, -1);
    EXPECT_TRUE(Active("Canvas/Loading"));
    Ref<GameDesign> old(gd);
    Frames(299);
    EXPECT_TRUE(old);
    Frames(1);  // 5 s: switches at the end of this frame
    EXPECT_FALSE(old);
    EXPECT_TRUE(GameDesign::isCheckPointCollected);
}

// The delay runs on scaled time: 600 frames at scale 0 use up none of it. No frame ran before the
// pause, so the full 300 are still due after resume.
TEST_F(Commands, ContinueWaitsWhilePaused) {
    Start();
    gd->GuiControl("continue");
    gd->GuiControl("pause");
    Ref<GameDesign> old(gd);
    Frames(600);
    EXPECT_TRUE(old);
    gd->GuiControl("resume");
    Frames(300);
    EXPECT_FALSE(old);
}

// RGear and DGear swap and Reverse follows the gear, while Race stays shown in both.
TEST_F(Commands, GearTogglesTheIndicators) {
    Start();
    gd->GuiControl("gear");
    EXPECT_TRUE(gd->isReverse);
    EXPECT_TRUE(Active("Canvas/HUD/RGear"));
    EXPECT_FALSE(Active("Canvas/HUD/DGear"));
    EXPECT_TRUE(Active("Canvas/HUD/Reverse"));
    EXPECT_TRUE(Active("Canvas/HUD/Race"));
    gd->GuiControl("gear");
    EXPECT_FALSE(gd->isReverse);
    EXPECT_FALSE(Active("Canvas/HUD/RGear"));
    EXPECT_TRUE(Active("Canvas/HUD/DGear"));
    EXPECT_FALSE(Active("Canvas/HUD/Reverse"));
    EXPECT_TRUE(Active("Canvas/HUD/Race"));
}

TEST_F(Commands, MusicTogglesTheListenerAndTheProfile) {
    Start();
    gd->GuiControl("music");
    // The default given to GetInt differs from the expected value, here and after the second
    // toggle, so a missing key fails the check.
    EXPECT_EQ(Prefs::GetInt("music", 0), 1);
    EXPECT_TRUE(AudioListener::pause());
    EXPECT_TRUE(Active("Canvas/HUD/MusicOff"));
    gd->GuiControl("music");
    EXPECT_EQ(Prefs::GetInt("music", 1), 0);
    EXPECT_FALSE(AudioListener::pause());
    EXPECT_TRUE(Active("Canvas/HUD/MusicOn"));
}

TEST_F(Commands, PanelsAndQuit) {
    Start();
    gd->GuiControl("exit");
    EXPECT_TRUE(Active("Canvas/Exit"));
    for (const char* close : {"no", "cross"}) {
        gd->GuiControl("exit");
        gd->GuiControl(close);
        EXPECT_FALSE(Active("Canvas/Exit")) << close;
    }
    gd->GuiControl("camera");
    EXPECT_FALSE(Active("Canvas/Tutorial"));
    // Active() is false below an inactive parent, so the panel must be on for the check of its
    // child to mean anything.
    FindByPath("Canvas/Fail")->SetActive(true);
    gd->GuiControl("close");
    EXPECT_FALSE(Active("Canvas/Fail/Offer"));  // child 1 of the fail panel
    gd->GuiControl("yes");
    EXPECT_TRUE(Application::QuitRequested());
    // The fixture does not reset the quit request, so this test clears it itself.
    Application::ResetQuit();
}

// Commands match exactly: case counts, and a trailing space is not trimmed.
TEST_F(Commands, UnknownOrMiscasedCommandsDoNothing) {
    Start();
    const int levelBefore = Prefs::GetInt("LevelNo", 0);
    for (const char* text : {"Next", "NEXT", "next ", "", "watchvideo", "bogus"}) gd->GuiControl(text);
    EXPECT_EQ(Prefs::GetInt("LevelNo", 0), levelBefore);
    EXPECT_EQ(Prefs::GetInt("Cash", 0), 0);
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_FALSE(ReloadedWithin(10));
}

// reward adds one life (2 to 3) and swaps the fail panel's buttons; InappReward adds two (3 to 5),
// stores the count, updates both labels and reloads. The labels are read before the reload, which
// brings a new scene with its own texts.
TEST_F(Commands, LivesOperations) {
    Start();
    MenuState::Currentlives = 2;
    gd->reward();
    EXPECT_EQ(MenuState::Currentlives, 3);
    FindByPath("Canvas/Fail")->SetActive(true);
    EXPECT_TRUE(Active("Canvas/Fail/Continue"));
    EXPECT_FALSE(Active("Canvas/Fail/Video"));
    EXPECT_FALSE(Active("Canvas/Fail/NoThanks"));
    gd->InappReward();
    EXPECT_EQ(MenuState::Currentlives, 5);
    EXPECT_EQ(Prefs::GetInt("lives", 0), 5);
    EXPECT_EQ(TextAt("Canvas/Fail/Lives"), "5");
    EXPECT_EQ(TextAt("Canvas/Fail/Times"), "X 5");
    EXPECT_TRUE(ReloadedWithin(1));
}
