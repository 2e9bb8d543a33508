/*
 * Sets up a level from stored preferences and then serves its screen: labels, panels and gear
 * changes. Start picks the level, car, objectives and equipped pictures by the stored level number
 * and item keys, and Update refreshes cash, frame rate and the pause flag. Stored numbers used as
 * list indexes go through At or a range test, so a bad one leaves the scene's own setting in
 * place. The garage stores reach this object through Instance to change a cockpit picture at once.
 */
#include "level/game_design.h"

#include "level/material_hooks.h"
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
#include "platform/input/input.h"
#include "platform/prefs/prefs.h"
#include "platform/sdk/progress_analytics.h"
#include "platform/system/reachability.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/vehicle/vehicle_dashboard.h"
#include "services/ads_manager.h"

#include <cmath>

namespace wt {
namespace {

void SetLabel(const Ref<Text>& label, const std::string& text) {
    if (Text* t = label.Get()) t->text = text;
}

// Lists are indexed by stored values; a value outside the list is a content
// fault, reported rather than crashing the level.
template <class T>
const T* At(const std::vector<T>& list, int index, const char* what) {
    // The pointer refers into the list itself and holds only until the list is resized; callers
    // use it at once.
    if (index >= 0 && static_cast<size_t>(index) < list.size()) return &list[static_cast<size_t>(index)];
    Log::Error("{} has no entry {} (it has {})", what, index, list.size());
    return nullptr;
}

}  // namespace

GameDesign* GameDesign::Instance() {
    // Searches again whenever the reference is empty, so a caller may ask before any instance is
    // known. The result is null when the scene has none.
    if (!instance) instance = FindObjectOfType<GameDesign>(true);
    return instance.Get();
}

void GameDesign::OnEnable() {
    if (AdsManager* ads = AdsManager::Instance()) ads->RequestBannerAd();
    // A one-time flag: a retry skips the start panel and shows the canvas, and clearing the flag
    // lets the next ordinary start show the panel again.
    if (Prefs::GetInt("Retry", 0) == 1) {
        SetActiveIfSet(startpanel, false);
        SetActiveIfSet(canvas, true);
        Prefs::SetInt("Retry", 0);
        Log::Info("Retry is called ");
    }
}

void GameDesign::Start() {
    // Must come before LevelNo is read below. The test level is written to the profile, so it
    // remains the stored level afterwards.
    if (TestLevel) Prefs::SetInt("LevelNo", LevelNum);
    SetLabel(fps, "");
    deltaTime = 0;
    SetLabel(cashText, std::to_string(LevelCash));
    const int dashBoard = Prefs::GetInt("DashBoard", 0);
    SteeringItem();
    if (Image* dash = DashBoards.Get())
        if (auto* picture = At(DashBoardSprites, dashBoard, "DashBoardSprites")) dash->sprite = *picture;
    DashImages();
    StickerImages();
    ShifterImages();

    // Counted from 0 for lists and events, but from 1 on screen: a stored 4 enables
    // LevelsToEnable[4], reports "start_level4" and shows level 5.
    const int levelNo = Prefs::GetInt("LevelNo", 0);
    const std::string n = std::to_string(levelNo);
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->CustomEvent("StartGame");
        ads->CustomEvent("start_level" + n);
    }
    ProgressAnalytics::CustomEvent("level_start" + n);
    ProgressAnalytics::ProgressionEvent(ProgressionStatus::Start, "Start", n);

    if (auto* level = At(LevelsToEnable, levelNo, "LevelsToEnable")) SetActiveIfSet(*level, true);
    currentLvl = SaturatingAdd(levelNo, 1);
    // The store button appears from stored level 10 and the garage button from 16, because
    // currentLvl is one higher. Neither button is hidden here for lower levels.
    if (currentLvl > 10) {
        SetActiveIfSet(Storebtn, true);
        if (currentLvl > 16) SetActiveIfSet(Garagebtn, true);
    }
    SetLabel(Leveltext, "Level #  " + std::to_string(currentLvl));
    isRewardShown = false;
    isGamePause = false;
    isnext = false;

    Player = FindWithTag("Player");
    // The restart position is used only once a checkpoint was collected; CheckPoints holds the
    // third coordinate.
    if (isCheckPointCollected && Player) Player->transform()->SetPosition({CheckPointsx, CheckPointsy, CheckPoints});
    isRestart = false;
    if (MenuState::Level == 1) SetActiveIfSet(tutorial, true);
    isReverse = false;

    // The setting is stored the other way round from IsmusicOn: 0, also the default, means sound
    // on, and any other value pauses the listener.
    if (Prefs::GetInt("music", 0) != 0) {
        AudioListener::SetPause(true);
        IsmusicOn = false;
        SetActiveIfSet(MusicOff, true);
        SetActiveIfSet(MusicOn, false);
    } else {
        AudioListener::SetPause(false);
        IsmusicOn = true;
        SetActiveIfSet(MusicOff, false);
        SetActiveIfSet(MusicOn, true);
    }
    if (auto* car = At(CarsToEnable, levelNo, "CarsToEnable")) SetActiveIfSet(*car, true);

    // List k belongs to label k, so both arrays must keep the same order.
    const std::vector<std::string>* objectives[] = {&TextObjectives1, &TextObjectives2, &TextObjectives3,
                                                    &TextObjectives4};
    const Ref<Text>* labels[] = {&Objective1, &Objective2, &Objective3, &Objective4};
    for (int k = 0; k < 4; ++k) {
        // A missing (or empty) entry keeps the label's own text.
        const auto& list = *objectives[k];
        if (levelNo >= 0 && static_cast<size_t>(levelNo) < list.size() && !list[levelNo].empty())
            SetLabel(*labels[k], list[levelNo]);
    }
    // Stored level 0 shows the first hint, while levels 2 and 3 share the hint at child 2. Other
    // levels leave TextObject and the hints alone.
    if (levelNo == 0 || levelNo == 2 || levelNo == 3) {
        SetActiveIfSet(TextObject, false);
        if (GameObject* tuts = Tuts.Get())
            if (Transform* hint = tuts->transform()->GetChild(levelNo == 0 ? 0 : 2))
                hint->gameObject()->SetActive(true);
    }
    Time::SetTimeScale(1);

    const bool alternative = MenuState::Level > 15;
    // Entry 0 is the opposite of entries 1 and 2. At MenuState::Level 15 entry 0 is on and the
    // others off; at 16 this is reversed. Entries past the third are not touched.
    for (size_t i = 0; i < ObjEnableDisable.size() && i < 3; ++i)
        SetActiveIfSet(ObjEnableDisable[i], (i == 0) != alternative);

    if (MaterialHooks* materials = MaterialHooks::Registered())
        materials->Default();
    else
        Log::Info("not found");
}

void GameDesign::Update() {
    if (Input::GetKeyDown(Key::Escape)) isGamePause = !isGamePause;
    // Read from the profile every frame, so a store purchase shows without any call from the
    // store. It also replaces the LevelCash text that Start put there.
    SetLabel(cashText, std::to_string(Prefs::GetInt("Cash", 0)));
    // Each frame closes a tenth of the gap: from 0 with steady frames of 0.02 s the value goes
    // 0.002, 0.0038 and on towards 0.02, so the rate reads far too high at first and settles at
    // 50. Unscaled time keeps the reading independent of the time scale.
    deltaTime += (Time::unscaledDeltaTime() - deltaTime) * 0.1f;
    // The smoothed frame time approaches a steady one from below, so the
    // ceiling would read one too high for ever; the nearest whole rate reads true.
    if (!FrameRateShown())
        SetLabel(fps, "");
    else if (deltaTime > 0)
        SetLabel(fps, std::to_string(static_cast<long>(std::lround(1.0 / deltaTime))));
}

bool GameDesign::FrameRateShown() { return showFpsAsked || Prefs::GetInt("ShowFps", 0) != 0; }

// Uses the stored value directly as the index. Since the stores write index + 1, entry 0 is the
// picture for nothing equipped and store item 2 is entry 3. A value outside the list keeps the
// current picture.
void GameDesign::ShowEquipped(const char* key, const Ref<Image>& image, const std::vector<AssetRef<Sprite>>& pictures) {
    const int value = Prefs::GetInt(key, 0);
    if (Image* img = image.Get())
        if (auto* picture = At(pictures, value, key)) img->sprite = *picture;
    // Writes back what was read, so a key that was absent exists as 0 from now on.
    Prefs::SetInt(key, value);
}

void GameDesign::SteeringItem() { ShowEquipped("CurrentSteering", Steering, SteeringSprites); }
void GameDesign::DashImages() { ShowEquipped("CurrentDashitem", DashItem, DashItemSprites); }
void GameDesign::StickerImages() { ShowEquipped("CurrentSticker", Sticker, StickerSprites); }
void GameDesign::ShifterImages() { ShowEquipped("CurrentShifter", Shifter, ShifterSprites); }

void GameDesign::StorePanel() {
    SetActiveIfSet(Store, true);
    ProgressAnalytics::CustomEvent("store_btnclicked");
}

void GameDesign::GaragePanel() {
    SetActiveIfSet(Garage, true);
    ProgressAnalytics::CustomEvent("garage_btnclicked");
}

void GameDesign::WarningTextPopUp() { SetActiveIfSet(WarningText, true); }

void GameDesign::TruckChanging() {
    SetActiveIfSet(FirstTruck, false);
    SetActiveIfSet(OilTenker, false);
    SetActiveIfSet(SecondTruck, true);
}

// Either kind of network hides the panel; only no connection shows it. The state is sampled once
// per call, so the panel does not follow later changes by itself.
void GameDesign::CheckInternet() {
    switch (InternetReachability()) {
        case NetworkReachability::ReachableViaLocalAreaNetwork:
            SetActiveIfSet(InternetPanel, false);
            break;
        case NetworkReachability::NotReachable:
            SetActiveIfSet(InternetPanel, true);
            break;
        case NetworkReachability::ReachableViaCarrierDataNetwork:
            SetActiveIfSet(InternetPanel, false);
            break;
    }
}

void GameDesign::ChangeGear(int gearDirection) {
    VehicleDashboard* dash = VehicleDashboard::Instance();
    if (!dash) return;
    if (Scrollbar* bar = dash->gearScrollbar.Get()) bar->SetValue(static_cast<float>(gearDirection));
    if (GameObject* hint = dash->FourthHint(); hint && hint->activeSelf()) hint->SetActive(false);
    // The scrollbar and hint above are updated even when no vehicle is active; from here on a
    // vehicle is needed.
    VehicleController* vehicle = dash->activePlayerVehicle();
    if (!vehicle) return;
    // Position 2 starts the change to gear -1 and position 0 to gear 0, both clearing NGear.
    // Position 1 sets NGear and starts no routine, and any other value leaves the vehicle alone.
    switch (gearDirection) {
        case 2:
            vehicle->StartRoutine(vehicle->ChangeGear(-1));
            vehicle->NGear = false;
            break;
        case 1:
            vehicle->NGear = true;
            break;
        case 0:
            vehicle->StartRoutine(vehicle->ChangeGear(0));
            vehicle->NGear = false;
            break;
        default:
            break;
    }
}

}  // namespace wt
