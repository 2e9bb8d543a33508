/*
 * Runs the menu by switching panels on and off. Start sets the opening state from Prefs and
 * GameDesign::isnext; from then on MenuUI, called with a button's name, and the Escape key in
 * Update move between panels. No variable records the current panel: both read it from the panels'
 * own active flags, so the order of their checks decides where one press leads. LevelToSelect
 * leaves the menu by loading the gameplay scene.
 */
#include "frontend/menu_user_interface.h"

#include "frontend/camera_glide.h"
#include "level/game_design.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/clock.h"
#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"
#include "platform/core/scene_manager.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs.h"
#include "platform/system/application.h"
#include "platform/system/open_url.h"

#include <string>

namespace wt {
namespace {

// An unset reference counts as not showing. Only the object's own flag is read, not whether its
// parents are active.
bool Showing(const Ref<GameObject>& go) {
    const GameObject* g = go.Get();
    return g && g->activeSelf();
}

void Animate(const Ref<Animator>& animator, bool on) {
    if (Animator* a = animator.Get()) a->SetEnabled(on);
}

std::string LivesLabel(int lives) { return std::to_string(lives) + " Lives"; }

}  // namespace

MenuUserInterface* MenuUserInterface::Instance() {
    // The menu of an earlier scene is gone after a load; look again then.
    if (!instance) instance = FindObjectOfType<MenuUserInterface>(true);
    return instance.Get();
}

void MenuUserInterface::Start() {
    Currentlives = 2;
    ReusableLives = Prefs::GetInt("lives", 0);
    if (Text* label = LivesText.Get()) label->text = LivesLabel(ReusableLives);
    isrewardCoins = false;
    // Back from a finished level: open where the player picks the next one.
    if (GameDesign::isnext) {
        // isnext stays set here, because the "back" button still has to read it and clears it
        // afterwards.
        SetActiveIfSet(MainAd, false);
        SetActiveIfSet(LevelsPanel, true);
    }
    Level = 1;
    // The time scale is global, so the menu sets normal speed whatever value was in force before.
    Time::SetTimeScale(1);
    // "levels" holds the highest unlocked index, counted from 0 and included: 0 enables the first
    // button, 3 enables the first four. A value beyond the list is cut off by its size. Buttons
    // past the limit keep the state they already had.
    for (size_t i = 0; i < LevelsToiteract.size() && static_cast<int>(i) <= Prefs::GetInt("levels", 0); ++i)
        if (Button* b = LevelsToiteract[i].Get()) b->interactable = true;
    // The stored flag is inverted: nonzero means music off, so a player with no saved setting
    // starts with sound.
    if (Prefs::GetInt("music", 0) != 0) {
        IsmusicOn = false;
        SetActiveIfSet(MusicOff, true);
        SetActiveIfSet(MusicOn, false);
        AudioListener::SetPause(true);
    } else {
        IsmusicOn = true;
        SetActiveIfSet(MusicOff, false);
        SetActiveIfSet(MusicOn, true);
        AudioListener::SetPause(false);
    }
}

// Escape and "back" both step from the showroom to the menu panel.
void MenuUserInterface::LeaveShowroom() {
    SetActiveIfSet(ShowroomPanel, false);
    SetActiveIfSet(ShowRoom, false);
    SetActiveIfSet(MenuPanel, true);
    Animate(mainMenu, true);
    SetActiveIfSet(MainAd, true);
}

void MenuUserInterface::Update() {
    // An absent "LevelNo" reads as 0, so the glide runs unless a negative number is stored. With a
    // frame time of 0.02 the camera covers 2 percent of the remaining way.
    if (Prefs::GetInt("LevelNo", 0) >= 0 && cam && car1)
        GlideTowards(*cam->transform(), *car1->transform(), Time::deltaTime());

    if (!Input::GetKeyDown(Key::Escape)) return;
    // The else matters: closing ExitPanel turns MenuPanel on, and a separate check after it would
    // open ExitPanel again on the same press.
    if (Showing(ExitPanel)) {
        SetActiveIfSet(ExitPanel, false);
        SetActiveIfSet(MenuPanel, true);
        SetActiveIfSet(MainAd, true);
    } else if (Showing(MenuPanel)) {
        SetActiveIfSet(MenuPanel, false);
        SetActiveIfSet(ExitPanel, true);
        SetActiveIfSet(MainAd, false);
    }
    // This must come before the LevelsPanel check, which turns ShowRoom on. The other way round,
    // one press would go from the levels straight to the menu panel.
    if (Showing(ShowRoom)) LeaveShowroom();
    if (Showing(LevelsPanel)) {
        SetActiveIfSet(LevelsPanel, false);
        SetActiveIfSet(ShowRoom, true);
    }
}

// Names are matched exactly, including case, and an unknown name does nothing.
void MenuUserInterface::MenuUI(std::string buttonName) {
    if (buttonName == "play") {
        // The showroom appears at once, while the panels change a second later in showroom(), so
        // MenuPanel stays active until then.
        SetActiveIfSet(ShowRoom, true);
        Animate(mainMenu, false);
        SetActiveIfSet(MainAd, false);
        Invoke("showroom", 1.f);
    }
    if (buttonName == "levels") {
        SetActiveIfSet(ShowRoom, false);
        SetActiveIfSet(MenuPanel, false);
        SetActiveIfSet(LevelsPanel, true);
    }
    if (buttonName == "back") {
        if (GameDesign::isnext) {
            // Came from a finished level: one step back is the showroom, and the hand-over is over.
            SetActiveIfSet(ShowRoom, true);
            Animate(mainMenu, false);
            SetActiveIfSet(LevelsPanel, false);
            Invoke("showroom", 1.f);
            // Left set, the flag would send each later "back" to the showroom again instead of
            // stepping through the panels.
            GameDesign::isnext = false;
        } else {
            if (Showing(ExitPanel)) {
                SetActiveIfSet(MenuPanel, true);
                SetActiveIfSet(ExitPanel, false);
            } else if (Showing(MenuPanel)) {
                SetActiveIfSet(MenuPanel, false);
                SetActiveIfSet(ExitPanel, true);
                SetActiveIfSet(MainAd, false);
            }
            // As with Escape, the showroom is checked before the levels so that one press makes
            // one step.
            if (Showing(ShowRoom)) LeaveShowroom();
            if (Showing(LevelsPanel)) {
                SetActiveIfSet(LevelsPanel, false);
                SetActiveIfSet(ShowRoom, true);
                SetActiveIfSet(MainAd, false);
            }
        }
    }
    if (buttonName == "yes") Application::Quit();
    if (buttonName == "no") {
        SetActiveIfSet(ExitPanel, false);
        SetActiveIfSet(MenuPanel, true);
        SetActiveIfSet(MainAd, true);
    }
    // Differs from "no" in leaving MainAd as it is.
    if (buttonName == "cross") {
        SetActiveIfSet(ExitPanel, false);
        SetActiveIfSet(MenuPanel, true);
    }
    // MenuPanel stays active underneath. Escape and "back" test ExitPanel first, so they still
    // close it.
    if (buttonName == "exit") SetActiveIfSet(ExitPanel, true);
    if (buttonName == "music") {
        // The old state drives all that follows. If music was on, MusicOff shows, "music" is
        // stored as 1 and the listener is paused, which is what Start restores from that 1.
        const bool wasOn = IsmusicOn;
        IsmusicOn = !IsmusicOn;
        SetActiveIfSet(MusicOff, wasOn);
        SetActiveIfSet(MusicOn, !wasOn);
        Prefs::SetInt("music", wasOn ? 1 : 0);
        AudioListener::SetPause(wasOn);
    }
    if (buttonName == "Ad1") OpenURL(Ad1Url);
    if (buttonName == "QuiteAd") OpenURL(QuiteAdUrl);
    if (buttonName == "rate") OpenURL(RateUrl);
}

// Delayed second half of "play" and of "back" after a finished level, reached by name through
// Invoke.
void MenuUserInterface::showroom() {
    SetActiveIfSet(ShowroomPanel, true);
    SetActiveIfSet(MenuPanel, false);
}

// Level and the overlay are set before the load is requested; Start puts Level back to 1 when a
// menu opens.
void MenuUserInterface::LevelToSelect(int levelNum) {
    Level = levelNum;
    SetActiveIfSet(Loading, true);
    // A missing scene is reported by the engine; the overlay then stays up.
    Scenes::LoadAsync("GamePlay");
}

// Reads the stored count again, so call it after "lives" changes to bring the label and
// ReusableLives into line.
void MenuUserInterface::SetLives() {
    const int lives = Prefs::GetInt("lives", 0);
    if (Text* label = LivesText.Get()) label->text = LivesLabel(lives);
    ReusableLives = lives;
}

void MenuUserInterface::Link1() { OpenURL(Link1Url); }
void MenuUserInterface::Link2() { OpenURL(Link2Url); }

// Reflection knows the members by these strings, and script paths look fields up by name, so
// changing a string breaks scripts that use it.
void MenuUserInterface::Describe(TypeInfo<MenuUserInterface>& t) {
    t.Field("LevelsToiteract", &MenuUserInterface::LevelsToiteract)
        .Field("MainAd", &MenuUserInterface::MainAd)
        .Field("MenuPanel", &MenuUserInterface::MenuPanel)
        .Field("ShowRoom", &MenuUserInterface::ShowRoom)
        .Field("ShowroomPanel", &MenuUserInterface::ShowroomPanel)
        .Field("LevelsPanel", &MenuUserInterface::LevelsPanel)
        .Field("ExitPanel", &MenuUserInterface::ExitPanel)
        .Field("Play", &MenuUserInterface::Play)
        .Field("Lock", &MenuUserInterface::Lock)
        .Field("LevelNeededTounlock", &MenuUserInterface::LevelNeededTounlock)
        .Field("mainMenu", &MenuUserInterface::mainMenu)
        .Field("cam", &MenuUserInterface::cam)
        .Field("carRoom", &MenuUserInterface::carRoom)
        .Field("car1", &MenuUserInterface::car1)
        .Field("MusicOn", &MenuUserInterface::MusicOn)
        .Field("MusicOff", &MenuUserInterface::MusicOff)
        .Field("Loading", &MenuUserInterface::Loading)
        .Field("temp", &MenuUserInterface::temp)
        .Field("LivesText", &MenuUserInterface::LivesText)
        .Field("Ad1Url", &MenuUserInterface::Ad1Url)
        .Field("QuiteAdUrl", &MenuUserInterface::QuiteAdUrl)
        .Field("RateUrl", &MenuUserInterface::RateUrl)
        .Field("Link1Url", &MenuUserInterface::Link1Url)
        .Field("Link2Url", &MenuUserInterface::Link2Url)
        .Method("MenuUI", &MenuUserInterface::MenuUI)
        .Method("LevelToSelect", &MenuUserInterface::LevelToSelect)
        .Method("SetLives", &MenuUserInterface::SetLives)
        .Method("Link1", &MenuUserInterface::Link1)
        .Method("Link2", &MenuUserInterface::Link2)
        .Method("showroom", &MenuUserInterface::showroom);
}

}  // namespace wt
