/*
 * Declares one component whose public members point at scene objects and whose static members
 * carry state across a scene reload. GuiControl turns a button's name into changes of those
 * objects, of stored Prefs values and of the statics. Commands that leave the level load a scene
 * again, so ordinary members start over while statics keep what was written before the load.
 * AdvanceLevel moves the stored level number, and must run before the reload if the next scene is
 * to see the new one.
 */
#pragma once
// The level controller of the gameplay scene: sets up the level stored under
// "LevelNo", runs the HUD, and carries out the panel buttons' commands.
#include "platform/core/assets.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

#include <string>
#include <vector>

namespace wt {

class GameDesign : public Component {
public:
    std::vector<Ref<GameObject>> LevelsToEnable;
    std::vector<Ref<GameObject>> ObjEnableDisable;
    std::vector<Ref<GameObject>> CarsToEnable;
    Ref<GameObject> ExitPanel;
    Ref<GameObject> MusicOn;
    Ref<GameObject> MusicOff;
    // Flipped by the "music" command. The stored "music" value runs the other way: 1 while the
    // sound is paused, 0 while it plays.
    bool IsmusicOn = true;
    Ref<GameObject> HUD;
    Ref<GameObject> GamePausePanel;
    Ref<GameObject> GameCompletePanel;
    Ref<GameObject> GameFailPanel;
    Ref<GameObject> tutorial;
    Ref<GameObject> Race;
    Ref<GameObject> Reverse;
    Ref<GameObject> DGear;
    Ref<GameObject> RGear;
    // False means drive. The "gear" command flips it and shows DGear or RGear to match.
    bool isReverse = false;
    Ref<GameObject> loading;
    Ref<Text> Leveltext;
    // Order matters: reward() shows the first entry and hides the second and third, leaving later
    // ones alone.
    std::vector<Ref<GameObject>> ContAndrewardVideoButton;
    // InappReward writes "5" into the first entry and "X 5" into the second; a shorter list is
    // allowed.
    std::vector<Ref<Text>> lives;
    Ref<GameObject> Player;
    Vector3 gg{0.f};
    int currentLvl = 0;
    bool TestLevel = false;
    int LevelNum = 0;
    std::vector<std::string> TextObjectives1;
    std::vector<std::string> TextObjectives2;
    std::vector<std::string> TextObjectives3;
    std::vector<std::string> TextObjectives4;
    Ref<Text> Objective1;
    Ref<Text> Objective2;
    Ref<Text> Objective3;
    Ref<Text> Objective4;
    Ref<GameObject> Tuts;
    Ref<GameObject> TextObject;
    Ref<Button> ContinueButton;
    Ref<GameObject> FirstTruck;
    Ref<GameObject> SecondTruck;
    Ref<GameObject> OilTenker;
    Ref<Image> DashBoards;
    Ref<GameObject> firejoystick;
    std::vector<AssetRef<Sprite>> DashBoardSprites;
    Ref<Image> Steering;
    std::vector<AssetRef<Sprite>> SteeringSprites;
    Ref<Image> DashItem;
    std::vector<AssetRef<Sprite>> DashItemSprites;
    Ref<Image> Sticker;
    std::vector<AssetRef<Sprite>> StickerSprites;
    Ref<Image> Shifter;
    std::vector<AssetRef<Sprite>> ShifterSprites;
    Ref<GameObject> DashBoardCanvas;
    Ref<Text> cashText;
    Ref<Text> fps;
    float deltaTime = 0;
    Ref<GameObject> WarningText;
    Ref<Button> Restart;
    Ref<GameObject> Storebtn;
    Ref<GameObject> Store;
    Ref<GameObject> Garagebtn;
    Ref<GameObject> Garage;
    Ref<GameObject> InternetPanel;
    int Material = 0;
    Ref<GameObject> startpanel;
    Ref<GameObject> canvas;

    // Process-wide: they outlive the scene.
    static inline Ref<GameDesign> instance;
    static inline bool isGamePause = false;
    static inline bool isnext = false;
    static inline bool isReward2 = false;
    static inline bool isRewardShown = false;
    static inline int livesTemp = 0;
    // Set by "retry" just before the reload; being static, it is still set when the scene comes up
    // again.
    static inline bool isRestart = false;
    // Cleared by "home", "homeComplete" and LoadScene, but left alone by "retry".
    static inline bool isCheckPointCollected = false;
    static inline float CheckPoints = 0;
    static inline float CheckPointsy = 0;
    static inline float CheckPointsx = 0;
    static inline float CheckPointsss = 0;
    // After "next" this holds the whole cash balance, not one level's earnings: with 200 stored it
    // becomes 250.
    static inline int LevelCash = 0;
    // The frame-rate label shows only when asked for: for this run (--show-fps sets this), or
    // always by the profile's own setting ("ShowFps", non-zero).
    static inline bool showFpsAsked = false;
    static bool FrameRateShown();

    // The controller of the loaded gameplay scene, found again after each load; null when there is none.
    static GameDesign* Instance();

    void SteeringItem();
    void DashImages();
    void StickerImages();
    void ShifterImages();
    void StorePanel();
    void GaragePanel();
    void WarningTextPopUp();
    void TruckChanging();
    void CheckInternet();
    void ChangeGear(int gearDirection);

    // Names are compared exactly, case included; a name no branch knows does nothing.
    void GuiControl(std::string buttonName);
    void LoadScene();
    // Started through Invoke by its name as a string, so a rename has to change that string too.
    void iscontinue();
    void reward();
    void rewardFail();
    void ForRewrdAd();
    void InappReward();
    Routine DashBoardWait();

    static void Describe(TypeInfo<GameDesign>& t);

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void ShowEquipped(const char* key, const Ref<Image>& image, const std::vector<AssetRef<Sprite>>& pictures);
    void AdvanceLevel();
    void ReloadGamePlay();
};

}  // namespace wt
