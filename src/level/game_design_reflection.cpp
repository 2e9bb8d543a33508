// Names by which scene data and buttons reach the level controller.
#include "level/game_design.h"

#include "platform/core/reflection.h"

namespace wt {

// Pairs each text name with a pointer to a member, so that a value or a button press arriving as
// text finds its C++ target. The string repeats the member's spelling in every pair, odd ones such
// as "OilTenker" and "IsmusicOn" included. A member may be renamed in C++ as long as its string
// stays; a changed string no longer matches data stored under the old one. A new member that
// scenes must set needs its own entry here.
void GameDesign::Describe(TypeInfo<GameDesign>& t) {
    t.Field("LevelsToEnable", &GameDesign::LevelsToEnable);
    t.Field("ObjEnableDisable", &GameDesign::ObjEnableDisable);
    t.Field("CarsToEnable", &GameDesign::CarsToEnable);
    t.Field("ExitPanel", &GameDesign::ExitPanel);
    t.Field("MusicOn", &GameDesign::MusicOn);
    t.Field("MusicOff", &GameDesign::MusicOff);
    t.Field("IsmusicOn", &GameDesign::IsmusicOn);
    // Obstacles switches this off in both levelComplete() and levelFail(), just before it shows
    // the panel that belongs to the outcome.
    t.Field("HUD", &GameDesign::HUD);
    t.Field("GamePausePanel", &GameDesign::GamePausePanel);
    // Shown by Obstacles::levelComplete(), which finds the controller on the object in its Scripts
    // field and not through Instance(); a controller on another object is not reached that way.
    t.Field("GameCompletePanel", &GameDesign::GameCompletePanel);
    t.Field("GameFailPanel", &GameDesign::GameFailPanel);
    t.Field("tutorial", &GameDesign::tutorial);
    t.Field("Race", &GameDesign::Race);
    t.Field("Reverse", &GameDesign::Reverse);
    t.Field("DGear", &GameDesign::DGear);
    t.Field("RGear", &GameDesign::RGear);
    t.Field("isReverse", &GameDesign::isReverse);
    t.Field("loading", &GameDesign::loading);
    t.Field("Leveltext", &GameDesign::Leveltext);
    t.Field("ContAndrewardVideoButton", &GameDesign::ContAndrewardVideoButton);
    t.Field("lives", &GameDesign::lives);
    t.Field("Player", &GameDesign::Player);
    t.Field("gg", &GameDesign::gg);
    t.Field("currentLvl", &GameDesign::currentLvl);
    t.Field("TestLevel", &GameDesign::TestLevel);
    // Obstacles takes the level number from the saved "LevelNo" entry, not from this field, when
    // it reports a completion and unlocks the next level.
    t.Field("LevelNum", &GameDesign::LevelNum);
    t.Field("TextObjectives1", &GameDesign::TextObjectives1);
    t.Field("TextObjectives2", &GameDesign::TextObjectives2);
    t.Field("TextObjectives3", &GameDesign::TextObjectives3);
    t.Field("TextObjectives4", &GameDesign::TextObjectives4);
    t.Field("Objective1", &GameDesign::Objective1);
    t.Field("Objective2", &GameDesign::Objective2);
    t.Field("Objective3", &GameDesign::Objective3);
    t.Field("Objective4", &GameDesign::Objective4);
    t.Field("Tuts", &GameDesign::Tuts);
    t.Field("TextObject", &GameDesign::TextObject);
    t.Field("ContinueButton", &GameDesign::ContinueButton);
    t.Field("FirstTruck", &GameDesign::FirstTruck);
    t.Field("SecondTruck", &GameDesign::SecondTruck);
    t.Field("OilTenker", &GameDesign::OilTenker);
    // Refers to an Image, not to a game object: Obstacles::JoyStickActive() goes through it to the
    // object that carries it and switches that off as firejoystick comes on.
    t.Field("DashBoards", &GameDesign::DashBoards);
    t.Field("firejoystick", &GameDesign::firejoystick);
    t.Field("DashBoardSprites", &GameDesign::DashBoardSprites);
    t.Field("Steering", &GameDesign::Steering);
    t.Field("SteeringSprites", &GameDesign::SteeringSprites);
    t.Field("DashItem", &GameDesign::DashItem);
    t.Field("DashItemSprites", &GameDesign::DashItemSprites);
    t.Field("Sticker", &GameDesign::Sticker);
    t.Field("StickerSprites", &GameDesign::StickerSprites);
    t.Field("Shifter", &GameDesign::Shifter);
    t.Field("ShifterSprites", &GameDesign::ShifterSprites);
    t.Field("DashBoardCanvas", &GameDesign::DashBoardCanvas);
    t.Field("cashText", &GameDesign::cashText);
    t.Field("fps", &GameDesign::fps);
    t.Field("deltaTime", &GameDesign::deltaTime);
    t.Field("WarningText", &GameDesign::WarningText);
    t.Field("Restart", &GameDesign::Restart);
    t.Field("Storebtn", &GameDesign::Storebtn);
    t.Field("Store", &GameDesign::Store);
    t.Field("Garagebtn", &GameDesign::Garagebtn);
    t.Field("Garage", &GameDesign::Garage);
    t.Field("InternetPanel", &GameDesign::InternetPanel);
    t.Field("Material", &GameDesign::Material);
    t.Field("startpanel", &GameDesign::startpanel);
    t.Field("canvas", &GameDesign::canvas);
    t.Method("SteeringItem", &GameDesign::SteeringItem);
    t.Method("DashImages", &GameDesign::DashImages);
    t.Method("StickerImages", &GameDesign::StickerImages);
    t.Method("ShifterImages", &GameDesign::ShifterImages);
    t.Method("StorePanel", &GameDesign::StorePanel);
    t.Method("GaragePanel", &GameDesign::GaragePanel);
    t.Method("WarningTextPopUp", &GameDesign::WarningTextPopUp);
    // Has a caller in C++ as well: AttachTrailerController::Wait() runs it two seconds after the
    // hitch zone starts that routine, so a changed parameter list affects more than the lookup by
    // name.
    t.Method("TruckChanging", &GameDesign::TruckChanging);
    t.Method("CheckInternet", &GameDesign::CheckInternet);
    t.Method("ChangeGear", &GameDesign::ChangeGear);
    t.Method("GuiControl", &GameDesign::GuiControl);
    t.Method("LoadScene", &GameDesign::LoadScene);
    t.Method("iscontinue", &GameDesign::iscontinue);
    t.Method("reward", &GameDesign::reward);
    t.Method("rewardFail", &GameDesign::rewardFail);
    t.Method("ForRewrdAd", &GameDesign::ForRewrdAd);
    t.Method("InappReward", &GameDesign::InappReward);
    t.Method("DashBoardWait", &GameDesign::DashBoardWait);
}

}  // namespace wt
