// The level controller's button commands, scene reloads and lives.
#include "level/game_design.h"

#include "level/menu_state.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"
#include "platform/core/saturating.h"
#include "platform/core/scene_manager.h"
#include "platform/core/transform.h"
#include "platform/prefs/prefs.h"
#include "platform/system/application.h"
#include "services/ads_manager.h"

namespace wt {
namespace {

// An unset or destroyed button is skipped, so callers need no check of their own.
void SetInteractable(const Ref<Button>& button, bool on) {
    if (Button* b = button.Get()) b->interactable = on;
}

}  // namespace

// Moves the stored level on by one and wraps at the end: 34 becomes 35, while 35 or more goes back
// to 0. With nothing stored the old level counts as 0 and the new one is 1.
void GameDesign::AdvanceLevel() {
    const int old = Prefs::GetInt("LevelNo", 0);
    if (old <= 34) {
        Log::Info("Current Level Was{}", old);
        Prefs::SetInt("LevelNo", old + 1);
        Log::Info("New Level Is{}", old + 1);
    } else {
        Prefs::SetInt("LevelNo", 0);
    }
}

// Callers keep running after this call: "home" and "homeComplete" still switch on the loading
// object and clear the checkpoint flag below it.
void GameDesign::ReloadGamePlay() { Scenes::LoadAsync("GamePlay"); }

// The branches are separate tests on a string that does not change, so one call carries out one
// command at most.
void GameDesign::GuiControl(std::string buttonName) {
    const std::string& b = buttonName;
    if (b == "next") {
        if (AdsManager* ads = AdsManager::Instance()) ads->Intersitial();
        // Adds the 50 for a finished level to the stored balance, so 200 becomes 250; the
        // saturating sum stops at the int limit instead of overflowing.
        LevelCash = SaturatingAdd(Prefs::GetInt("Cash", 0), 50);
        if (Text* t = cashText.Get()) t->text = std::to_string(LevelCash);
        Prefs::SetInt("Cash", LevelCash);
        // Switched off before the level moves on, so this button takes no further presses while
        // the next scene is pending.
        SetInteractable(ContinueButton, false);
        AdvanceLevel();
        const int now = Prefs::GetInt("LevelNo", 0);
        // The number is read after AdvanceLevel, so it is the new level: finishing 1, 3 or 5 lands
        // here on 2, 4 or 6. Those arrivals open the dashboard canvas after a delay instead of
        // loading the scene at once.
        if (now == 2 || now == 4 || now == 6)
            StartRoutine(DashBoardWait());
        else
            LoadScene();
    }
    if (b == "resume") {
        SetActiveIfSet(HUD, true);
        SetActiveIfSet(GamePausePanel, false);
        isGamePause = false;
        Time::SetTimeScale(1);
    }
    if (b == "pause") {
        SetActiveIfSet(HUD, false);
        SetActiveIfSet(GamePausePanel, true);
        // A scale of 0 stops scaled game time. "resume", "retry", "home", "homeComplete" and
        // LoadScene each put it back to 1, the reloading ones before they ask for the scene.
        Time::SetTimeScale(0);
    }
    if (b == "retry") {
        isRestart = true;
        SetInteractable(Restart, false);
        // Kept in the profile as well as in isRestart, and written before the reload so the next
        // scene can find it.
        Prefs::SetInt("Retry", 1);
        Time::SetTimeScale(1);
        ReloadGamePlay();
    }
    if (b == "home") {
        Time::SetTimeScale(1);
        ReloadGamePlay();
        SetActiveIfSet(loading, true);
        isCheckPointCollected = false;
    }
    if (b == "homeComplete") {
        Time::SetTimeScale(1);
        // Moves the level on as "next" does, but pays no cash and asks for no advert.
        AdvanceLevel();
        ReloadGamePlay();
        SetActiveIfSet(loading, true);
        isCheckPointCollected = false;
    }
    if (b == "camera") SetActiveIfSet(tutorial, false);
    if (b == "gear") {
        // Holds the state before the flip, which picks the branch: from drive, RGear appears with
        // both Race and Reverse; from reverse, DGear appears with Race alone.
        const bool wasReverse = isReverse;
        isReverse = !isReverse;
        if (wasReverse) {
            SetActiveIfSet(RGear, false);
            SetActiveIfSet(DGear, true);
            SetActiveIfSet(Reverse, false);
            SetActiveIfSet(Race, true);
        } else {
            SetActiveIfSet(DGear, false);
            SetActiveIfSet(RGear, true);
            SetActiveIfSet(Race, true);
            SetActiveIfSet(Reverse, true);
        }
    }
    if (b == "continue") {
        MenuState::Currentlives -= 1;
        SetActiveIfSet(loading, true);
        // The loading object stays up for five seconds before iscontinue loads the active scene
        // again.
        Invoke("iscontinue", 5.f);
    }
    if (b == "yes") Application::Quit();
    if (b == "no") SetActiveIfSet(ExitPanel, false);
    if (b == "cross") SetActiveIfSet(ExitPanel, false);
    if (b == "exit") SetActiveIfSet(ExitPanel, true);
    if (b == "watchvideo") {
    }
    if (b == "music") {
        const bool wasOn = IsmusicOn;
        IsmusicOn = !IsmusicOn;
        if (wasOn) {
            SetActiveIfSet(MusicOff, true);
            SetActiveIfSet(MusicOn, false);
            // Stored as "muted": 1 here when the sound goes off, 0 in the other branch.
            Prefs::SetInt("music", 1);
            AudioListener::SetPause(true);
        } else {
            SetActiveIfSet(MusicOff, false);
            SetActiveIfSet(MusicOn, true);
            Prefs::SetInt("music", 0);
            AudioListener::SetPause(false);
        }
    }
    if (b == "close") {
        // Child index 1 is the panel's second child, so reordering the panel's children changes
        // what "close" hides.
        if (GameObject* panel = GameFailPanel.Get())
            if (Transform* child = panel->transform()->GetChild(1)) child->gameObject()->SetActive(false);
    }
}

// The way on to the next level: it marks isnext and drops the checkpoint before reloading, since
// both statics would otherwise carry over unchanged.
void GameDesign::LoadScene() {
    Time::SetTimeScale(1);
    isnext = true;
    isCheckPointCollected = false;
    SetActiveIfSet(loading, true);
    ReloadGamePlay();
}

// Loads whichever scene is active by its index, where ReloadGamePlay names "GamePlay". The
// checkpoint flag is left as it was.
void GameDesign::iscontinue() { Scenes::Load(Scenes::ActiveIndex()); }

// Grants one life in memory only; the stored "lives" value is not touched, unlike in InappReward.
void GameDesign::reward() {
    for (size_t i = 0; i < ContAndrewardVideoButton.size() && i < 3; ++i)
        SetActiveIfSet(ContAndrewardVideoButton[i], i == 0);
    MenuState::Currentlives += 1;
}

void GameDesign::rewardFail() {}
void GameDesign::ForRewrdAd() {}

// Sets the lives to 5 rather than adding to them, both in memory and in the profile, then reloads
// the active scene.
void GameDesign::InappReward() {
    MenuState::Currentlives = 5;
    Prefs::SetInt("lives", 5);
    if (lives.size() > 0)
        if (Text* t = lives[0].Get()) t->text = "5";
    if (lives.size() > 1)
        if (Text* t = lives[1].Get()) t->text = "X " + std::to_string(5);
    Scenes::Load(Scenes::ActiveIndex());
}

// Runs as a routine, so GuiControl returns at once and the canvas appears 1.5 seconds later.
Routine GameDesign::DashBoardWait() {
    co_await Wait(1.5f);
    SetActiveIfSet(DashBoardCanvas, true);
}

}  // namespace wt
