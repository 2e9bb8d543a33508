/*
 * Checks what the gameplay controller makes of the profile and the static settings when a level
 * starts. A test prepares those values first, loads the scene through the fixture, which also runs
 * one frame, and then reads labels and active states by path. Loops over cases load the scene
 * again for a fresh start, while the profile and the statics carry over unless they are set anew.
 * A few tests go on to run frames or call the controller, for what changes during play.
 */
#include "level_fixture.h"

#include "level/game_design.h"
#include "level/menu_state.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/input/input_system.h"
#include "platform/prefs/prefs.h"
#include "platform/system/application.h"
#include "platform/system/reachability.h"

#include <optional>
#include <string>

using namespace wt;
using namespace wt::test;

class GameDesignStart : public LevelTest {};

// The fixture leaves the profile empty, so a missing LevelNo counts as level 0, shown as 1. In the
// scene file the levels and vehicles are off and the cash label reads "?", so these results come
// from the level start.
TEST_F(GameDesignStart, AFreshProfilePlaysTheFirstLevel) {
    LoadLevelScene();
    EXPECT_EQ(TextAt("Canvas/HUD/LevelText"), "Level #  1");
    EXPECT_EQ(TextAt("Canvas/HUD/Cash"), "0");
    EXPECT_TRUE(Active("Levels/Level1"));
    EXPECT_TRUE(Active("Levels/Level1/Vehicle"));
    EXPECT_FALSE(Active("Levels/Level2"));
    EXPECT_TRUE(Active("Canvas/Tuts/Hint0"));
    EXPECT_FALSE(Active("Canvas/HUD/Objectives"));
    EXPECT_TRUE(Active("Canvas/HUD/MusicOn"));
    EXPECT_FALSE(AudioListener::pause());
    EXPECT_EQ(Time::timeScale(), 1.f);
    using E = RecordingProgressAnalytics::Event;
    // Comparing the whole list fixes the order of the events and rules out extra ones.
    EXPECT_EQ(analytics->events,
              (std::vector<E>{{"custom", "level_start0", "", ""}, {"progression", "Start", "Start", "0"}}));
    // The equipped items are written back as read.
    EXPECT_TRUE(Prefs::HasKey("CurrentSteering"));
}

TEST_F(GameDesignStart, StoreAndGarageButtonsFollowTheLevel) {
    struct Case {
        int levelNo;
        bool store, garage;
    };
    // 9 and 10 sit on either side of the store's threshold, 15 and 16 on either side of the
    // garage's.
    for (Case c : {Case{9, false, false}, Case{10, true, false}, Case{15, true, false}, Case{16, true, true}}) {
        Prefs::SetInt("LevelNo", c.levelNo);
        LoadLevelScene();
        EXPECT_EQ(Active("Canvas/HUD/StoreButton"), c.store) << c.levelNo;
        EXPECT_EQ(Active("Canvas/HUD/GarageButton"), c.garage) << c.levelNo;
        EXPECT_EQ(TextAt("Canvas/HUD/LevelText"), "Level #  " + std::to_string(c.levelNo + 1));
    }
}

TEST_F(GameDesignStart, TutorialHintsAndObjectives) {
    struct Case {
        int levelNo;
        const char* hint;  // null: none
        bool objectivesBox;
        const char* line1;
        const char* line2;
    };
    // Levels 2 and 3 share Hint2, and levels 1 and 4 show the objectives box in place of a hint.
    // The fixture gives a second line to level 1 alone, so the other cases expect the label's own
    // "scene text 2".
    const Case cases[] = {
        {0, "Canvas/Tuts/Hint0", false, "Objective of level 1", "scene text 2"},
        {1, nullptr, true, "Objective of level 2", "Second line of level 2"},
        {2, "Canvas/Tuts/Hint2", false, "Objective of level 3", "scene text 2"},
        {3, "Canvas/Tuts/Hint2", false, "Objective of level 4", "scene text 2"},
        {4, nullptr, true, "Objective of level 5", "scene text 2"},
    };
    for (const Case& c : cases) {
        Prefs::SetInt("LevelNo", c.levelNo);
        LoadLevelScene();
        // All three hints are checked, so a wrong one that is on fails too. The test for null
        // comes first because a std::string must not be built from a null pointer.
        for (const char* hint : {"Canvas/Tuts/Hint0", "Canvas/Tuts/Hint1", "Canvas/Tuts/Hint2"})
            EXPECT_EQ(Active(hint), c.hint && std::string(c.hint) == hint) << c.levelNo << " " << hint;
        EXPECT_EQ(Active("Canvas/HUD/Objectives"), c.objectivesBox) << c.levelNo;
        // An empty entry keeps the label's own text.
        EXPECT_EQ(TextAt("Canvas/HUD/Objectives/Line1"), c.line1);
        EXPECT_EQ(TextAt("Canvas/HUD/Objectives/Line2"), c.line2);
    }
}

// MenuState::Level is separate from the stored LevelNo, which stays unset here. 15 and 16 are the
// two sides of the switch from the standard objects to the alternative pair.
TEST_F(GameDesignStart, TheMenuLevelPicksTheTutorialAndTheObjectSet) {
    struct Case {
        int menuLevel;
        bool tutorial, standard, alternative;
    };
    for (Case c : {Case{1, true, true, false}, Case{15, false, true, false}, Case{16, false, false, true}}) {
        MenuState::Level = c.menuLevel;
        LoadLevelScene();
        EXPECT_EQ(Active("Canvas/Tutorial"), c.tutorial) << c.menuLevel;
        EXPECT_EQ(Active("World/Standard"), c.standard) << c.menuLevel;
        EXPECT_EQ(Active("World/AltA"), c.alternative) << c.menuLevel;
        EXPECT_EQ(Active("World/AltB"), c.alternative) << c.menuLevel;
    }
}

TEST_F(GameDesignStart, ARetryLeftInTheProfileSkipsTheStartPanelOnce) {
    // Has to exist before the load, as the message is logged during the level start.
    LogCapture log;
    Prefs::SetInt("Retry", 1);
    LoadLevelScene();
    EXPECT_FALSE(Active("Canvas/StartPanel"));
    EXPECT_EQ(Prefs::GetInt("Retry", 0), 0);
    EXPECT_TRUE(log.Contains("Retry is called "));
    // The first load reset the stored mark, so this one is an ordinary start.
    LoadLevelScene();
    EXPECT_TRUE(Active("Canvas/StartPanel"));
}

TEST_F(GameDesignStart, AStoredMuteSwitchPausesTheListener) {
    Prefs::SetInt("music", 7);  // any non-zero value mutes
    LoadLevelScene();
    EXPECT_TRUE(AudioListener::pause());
    EXPECT_TRUE(Active("Canvas/HUD/MusicOff"));
    EXPECT_FALSE(Active("Canvas/HUD/MusicOn"));
}

// Uses a bare controller without the scene file. The object is inactive while the component is
// added, which holds back its waking until both fields are set; otherwise it would wake with their
// defaults. Level 7 is stored as it is, and currentLvl is one higher, 8.
TEST_F(GameDesignStart, TestLevelSwitchStoresItsLevelFirst) {
    GameObject* host = CreateGameObject("Controller");
    host->SetActive(false);
    auto* gd = host->AddComponent<GameDesign>();
    gd->TestLevel = true;
    gd->LevelNum = 7;
    host->SetActive(true);
    Frames(1);
    EXPECT_EQ(Prefs::GetInt("LevelNo", 0), 7);
    EXPECT_EQ(gd->currentLvl, 8);
}

TEST_F(GameDesignStart, CashAndFrameRateLabelsFollowEveryFrame) {
    Prefs::SetInt("ShowFps", 1);
    LoadLevelScene();
    // Changed behind the controller's back: the label follows because it is read from the profile
    // again in the next frame.
    Prefs::SetInt("Cash", 321);
    Frames(1);
    EXPECT_EQ(TextAt("Canvas/HUD/Cash"), "321");
    // The first frames read high, as the smoothed frame time rises from 0.
    EXPECT_GT(std::stoi(TextAt("Canvas/HUD/Fps")), 60);
    // Five seconds of steady 1/60 s frames let the smoothed time settle, so the label reads
    // exactly 60.
    Frames(300);
    EXPECT_EQ(TextAt("Canvas/HUD/Fps"), "60");
}

TEST_F(GameDesignStart, TheFrameRateShowsOnlyWhenAskedFor) {
    struct Case {
        const char* what;
        bool flag;
        std::optional<int> setting;  // none: the profile has no such key
        bool shown;
    };
    // Either the flag or a non-zero setting shows the rate, and a stored 0 does not overrule the
    // flag.
    for (Case c : {Case{"by default", false, std::nullopt, false}, Case{"setting off", false, 0, false},
                   Case{"setting on", false, 1, true}, Case{"any non-zero setting", false, -3, true},
                   Case{"flag", true, std::nullopt, true}, Case{"flag over a setting off", true, 0, true}}) {
        // Without this, a ShowFps stored by an earlier case would still be there in the cases that
        // need the key missing.
        Prefs::Close();  // an empty profile again
        if (c.setting) Prefs::SetInt("ShowFps", *c.setting);
        GameDesign::showFpsAsked = c.flag;
        LoadLevelScene();
        Frames(30);
        const std::string label = TextAt("Canvas/HUD/Fps");
        if (c.shown)
            EXPECT_GT(std::stoi(label), 0) << c.what;
        else
            EXPECT_EQ(label, "") << c.what;
    }
    // Turned off while the level runs, the label empties at once.
    Prefs::SetInt("ShowFps", 0);
    // The last case left the flag on, and the flag alone is enough to show the rate, so both must
    // be off.
    GameDesign::showFpsAsked = false;
    Frames(1);
    EXPECT_EQ(TextAt("Canvas/HUD/Fps"), "");
}

TEST_F(GameDesignStart, EscapeTogglesThePauseFlag) {
    LoadLevelScene();
    EXPECT_FALSE(GameDesign::isGamePause);
    // The key event is queued before the frame that reads it.
    engine.GetSystem<InputSystem>()->PushKey(Key::Escape, true);
    Frames(1);
    EXPECT_TRUE(GameDesign::isGamePause);
}

TEST_F(GameDesignStart, InternetPanelFollowsReachability) {
    LoadLevelScene();
    GameDesign* gd = GameDesign::Instance();
    struct Case {
        NetworkReachability net;
        bool panel;
    };
    // NotReachable comes twice, so the panel must also open again after it has closed. Carrier and
    // local networks both count as online. The fixture's destructor removes the override.
    for (Case c : {Case{NetworkReachability::NotReachable, true},
                   Case{NetworkReachability::ReachableViaCarrierDataNetwork, false},
                   Case{NetworkReachability::NotReachable, true},
                   Case{NetworkReachability::ReachableViaLocalAreaNetwork, false}}) {
        SetReachabilityOverride(c.net);
        gd->CheckInternet();
        EXPECT_EQ(Active("Canvas/Internet"), c.panel);
    }
}

TEST_F(GameDesignStart, InstanceIsFoundAgainAfterAReload) {
    LoadLevelScene();
    GameDesign* first = GameDesign::Instance();
    ASSERT_NE(first, nullptr);
    // The new controller might get the old one's address, so comparing pointers would prove
    // nothing; the Ref tells whether the first object is gone.
    Ref<GameDesign> old(first);
    LoadLevelScene();
    EXPECT_FALSE(old);
    EXPECT_NE(GameDesign::Instance(), nullptr);
    EXPECT_TRUE(GameDesign::Instance()->IsAlive());
}
