/*
 * Builds a small gameplay scene as JSON, writes it to a temporary folder, and implements the
 * fixture that the level tests load it through. The constructor registers the component types,
 * writes the files on first use, points the content root and the scene list at them, and resets
 * the static state that would otherwise leak from one test to the next. Tests then load the scene,
 * step time in fixed frames and look objects up by path. The paths and starting states chosen here
 * are what the tests' expectations rest on.
 */
#include "level_fixture.h"

#include "level/game_design.h"
#include "level/menu_state.h"
#include "level/obstacles.h"
#include "level/register_types.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/register_types.h"
#include "platform/core/content.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/register_types.h"
#include "platform/core/scene_manager.h"
#include "platform/input/input_system.h"
#include "platform/physics/register_types.h"
#include "platform/prefs/prefs.h"
#include "platform/system/reachability.h"
#include "platform/ui/register_types.h"
#include "platform/ui/text.h"
#include "platform/vehicle/register_types.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace wt::test {
namespace {

using Json = nlohmann::json;

// Makes one scene object. "active" is written just for objects that are off, so leaving it out
// means on.
Json Node(const std::string& name, Json components = Json::array(), Json children = Json::array(), bool active = true) {
    Json n = {{"name", name}, {"components", components}, {"children", children}};
    if (!active) n["active"] = false;
    return n;
}

// The outer braces make a component list holding one Text object.
Json Label(const std::string& name, const std::string& text) {
    return Node(name, {{{"type", "Text"}, {"text", text}}});
}

Json Off(const std::string& name, Json children = Json::array()) { return Node(name, Json::array(), children, false); }

std::filesystem::path WriteFixture() {
    // Tests depend on this count: stored levels run from 0 to 35, and advancing from 35 goes back
    // to 0.
    const int levels = 36;
    Json levelRoots = Json::array(), levelList = Json::array(), cars = Json::array(), obj1 = Json::array(),
         obj2 = Json::array();
    for (int i = 0; i < levels; ++i) {
        const std::string name = "Level" + std::to_string(i + 1);
        // The vehicle and its level are both off, so a test that finds them active knows the level
        // start switched them on.
        Json vehicle = Node("Vehicle",
                            {{{"type", "Collider"}},
                             {{"type", "VehicleController"}},
                             {{"type", "Obstacles"},
                              {"Scripts", "GameManager"},
                              {"Confetti1", "Canvas/Confetti1"},
                              {"Confetti2", "Canvas/Confetti2"},
                              {"CashImages",
                               {"Canvas/Complete/Cash1", "Canvas/Complete/Cash2", "Canvas/Complete/Cash3",
                                "Canvas/Complete/Cash4", "Canvas/Complete/Cash5"}}}},
                            Json::array(), false);
        // Node has no parameter for tags, so they are added afterwards. This must happen before
        // the push_back below, which stores copies.
        vehicle["tag"] = "Player";
        Json finish = Node("Finish", {{{"type", "Collider"}, {"isTrigger", true}}});
        finish["tag"] = "finish";
        Json obstacle = Node("Obstacle", {{{"type", "Collider"}}});
        obstacle["tag"] = "obstacle";
        levelRoots.push_back(Node(name, Json::array(), {vehicle, finish, obstacle}, false));
        // This list and those for cars and objectives run in parallel: entry i belongs to stored
        // level i, whose object is named Level i + 1.
        levelList.push_back("Levels/" + name);
        cars.push_back("Levels/" + name + "/Vehicle");
        obj1.push_back("Objective of level " + std::to_string(i + 1));
        // Just one level has a second line. The empty entries let tests see that the label then
        // keeps its own text.
        obj2.push_back(i == 1 ? "Second line of level 2" : "");
    }
    // The keys are fields of GameDesign and the values are paths of objects built below. Renaming
    // an object means changing its path here, in the vehicles' Obstacles component where it is
    // listed, and in the tests.
    Json gd = {{"type", "GameDesign"},
               {"LevelsToEnable", levelList},
               {"CarsToEnable", cars},
               {"ObjEnableDisable", {"World/Standard", "World/AltA", "World/AltB"}},
               {"ExitPanel", "Canvas/Exit"},
               {"MusicOn", "Canvas/HUD/MusicOn"},
               {"MusicOff", "Canvas/HUD/MusicOff"},
               {"HUD", "Canvas/HUD"},
               {"GamePausePanel", "Canvas/Pause"},
               {"GameCompletePanel", "Canvas/Complete"},
               {"GameFailPanel", "Canvas/Fail"},
               {"tutorial", "Canvas/Tutorial"},
               {"Race", "Canvas/HUD/Race"},
               {"Reverse", "Canvas/HUD/Reverse"},
               {"DGear", "Canvas/HUD/DGear"},
               {"RGear", "Canvas/HUD/RGear"},
               {"loading", "Canvas/Loading"},
               {"Leveltext", "Canvas/HUD/LevelText"},
               {"ContAndrewardVideoButton", {"Canvas/Fail/Continue", "Canvas/Fail/Video", "Canvas/Fail/NoThanks"}},
               {"lives", {"Canvas/Fail/Lives", "Canvas/Fail/Times"}},
               {"TextObjectives1", obj1},
               {"TextObjectives2", obj2},
               {"Objective1", "Canvas/HUD/Objectives/Line1"},
               {"Objective2", "Canvas/HUD/Objectives/Line2"},
               {"Tuts", "Canvas/Tuts"},
               {"TextObject", "Canvas/HUD/Objectives"},
               {"ContinueButton", "Canvas/Complete/Next"},
               {"FirstTruck", "Trucks/First"},
               {"SecondTruck", "Trucks/Second"},
               {"OilTenker", "Trucks/Oil"},
               {"firejoystick", "Canvas/HUD/Joystick"},
               {"DashBoardCanvas", "Canvas/DashBoardCanvas"},
               {"cashText", "Canvas/HUD/Cash"},
               {"fps", "Canvas/HUD/Fps"},
               {"WarningText", "Canvas/Warning"},
               {"Restart", "Canvas/Fail/Retry"},
               {"Storebtn", "Canvas/HUD/StoreButton"},
               {"Store", "Canvas/Store"},
               {"Garagebtn", "Canvas/HUD/GarageButton"},
               {"Garage", "Canvas/Garage"},
               {"InternetPanel", "Canvas/Internet"},
               {"startpanel", "Canvas/StartPanel"},
               {"canvas", "Canvas/HUD"}};
    Json button = {{"type", "Button"}};
    // The cash and frame-rate labels start as "?", so a test can tell a written value from the
    // scene's own. MusicOn, Race and DGear start on and their counterparts off, the state the
    // toggle tests begin from.
    Json hud =
        Node("HUD", Json::array(),
             {Label("LevelText", "Level"), Label("Cash", "?"), Label("Fps", "?"),
              Node("Objectives", Json::array(), {Label("Line1", "scene text 1"), Label("Line2", "scene text 2")}),
              Node("MusicOn"), Off("MusicOff"), Node("Race"), Off("Reverse"), Node("DGear"), Off("RGear"),
              Off("StoreButton"), Off("GarageButton"), Off("Joystick")});
    Json cash = Json::array();
    // Next carries a real Button, since a test reads whether it is still interactable.
    Json complete =
        Off("Complete", {Node("Next", {button}), Off("Cash1"), Off("Cash2"), Off("Cash3"), Off("Cash4"), Off("Cash5")});
    // The order matters: Offer must stay child 1, counting from 0, for the "close" command.
    // Continue starts off with Video and NoThanks on, the reverse of what reward() leaves.
    Json fail = Off("Fail", {Node("Title"), Node("Offer"), Off("Continue"), Node("Video"), Node("NoThanks"),
                             Label("Lives", "2"), Label("Times", "X 2"), Node("Retry", {button})});
    Json scene = {
        {"objects",
         {Node("GameManager", {gd}), Node("Levels", Json::array(), levelRoots),
          Node("World", Json::array(), {Node("Standard"), Off("AltA"), Off("AltB")}),
          Node("Trucks", Json::array(), {Node("First"), Off("Second"), Node("Oil")}),
          Node("Canvas", Json::array(),
               {hud, Off("Pause"), complete, Off("Confetti1"), Off("Confetti2"), fail, Off("Exit"), Off("Tutorial"),
                Off("Loading"), Off("DashBoardCanvas"), Off("Warning"), Off("Store"), Off("Garage"), Off("Internet"),
                Node("StartPanel"), Node("Tuts", Json::array(), {Off("Hint0"), Off("Hint1"), Off("Hint2")})})}}};
    // One folder per test process: tests run side by side.
    const auto dir = std::filesystem::temp_directory_path() / ("wt-level-fixture-" + std::to_string(::getpid()));
    // A static initialiser runs once, so the clean-up is registered a single time per process.
    static const bool cleanup = [] {
        // atexit takes a plain function pointer, so the lambda cannot capture dir and works the
        // path out again.
        std::atexit([] {
            // With an error code remove_all reports failure instead of throwing, and an exception
            // leaving an exit handler would end the process.
            std::error_code ec;
            std::filesystem::remove_all(
                std::filesystem::temp_directory_path() / ("wt-level-fixture-" + std::to_string(::getpid())), ec);
        });
        return true;
    }();
    (void)cleanup;
    // Opening an output stream does not create folders, so they must exist first.
    std::filesystem::create_directories(dir / "scenes");
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anyone loads it.
    std::ofstream(dir / "scenes" / "game_play.json") << scene.dump(1);
    std::ofstream(dir / "scenes" / "menu.json") << R"({"objects": [{"name": "Menu"}]})";
    return dir;
}

}  // namespace

LevelTest::LevelTest() {
    Log::SetStderrEnabled(false);
    RegisterCoreTypes();
    RegisterUiTypes();
    RegisterAudioTypes();
    RegisterPhysicsTypes();
    RegisterVehicleTypes();
    RegisterLevelTypes();
    // Written by the first test of the process and shared by the later ones, which read the files
    // without changing them.
    static const std::filesystem::path dir = WriteFixture();
    Content::SetRoot(dir);
    // The position in this list is the scene's index: GamePlay is 2, the number LoadLevelScene
    // passes. Boot and MainMenu share the tiny menu file.
    engine.scenes().SetList(
        {{"Boot", "scenes/menu.json"}, {"MainMenu", "scenes/menu.json"}, {"GamePlay", "scenes/game_play.json"}});
    engine.AddSystem(std::make_shared<InputSystem>());
    engine.AddSystem(std::make_shared<AudioSystem>());
    ProgressAnalytics::Install(analytics);
    // Pretends to be online, so results do not depend on the network of the machine running the
    // tests.
    SetReachabilityOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
    Prefs::Close();  // in memory: every test starts from an empty profile
    // These are statics and outlive the engine of a single test, so they are set back by hand.
    GameDesign::isnext = GameDesign::isCheckPointCollected = GameDesign::isGamePause = false;
    GameDesign::LevelCash = 0;
    GameDesign::showFpsAsked = false;
    MenuState::Level = 2;
    MenuState::Currentlives = 0;
    Obstacles::isgameOver = Obstacles::isgameComplete = false;
    AudioListener::SetPause(false);
}

// Undoes the process-wide settings: the recorder is uninstalled, the reachability override
// removed, the listener unpaused and the profile dropped.
LevelTest::~LevelTest() {
    ProgressAnalytics::Install(nullptr);
    SetReachabilityOverride(std::nullopt);
    AudioListener::SetPause(false);
    Prefs::Close();
}

// LoadSceneNow returns an error text, empty on success. The frame after it lets the components
// start, so callers see the state after the level start. A failed assertion leaves this function
// but not the calling test.
void LevelTest::LoadLevelScene() {
    ASSERT_EQ(engine.scenes().LoadSceneNow(2), "");
    Frames(1);
}

// Fixed steps of 1/60 s make times countable: 90 frames are 1.5 s and 300 are 5 s, whatever the
// real speed.
void LevelTest::Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60.0);
}

// Records a failure with the path when nothing is found, but still returns null, so callers must
// check.
GameObject* LevelTest::At(const std::string& path) {
    GameObject* go = FindByPath(path);
    EXPECT_NE(go, nullptr) << path;
    return go;
}

// False also when a parent is off. A mistyped path gives false too, but At has recorded a failure
// by then, so an EXPECT_FALSE cannot pass unnoticed.
bool LevelTest::Active(const std::string& path) {
    GameObject* go = At(path);
    return go && go->activeInHierarchy();
}

// Reads the label whether or not it is shown. The fallback text keeps a missing Text component
// apart from an empty label.
std::string LevelTest::TextAt(const std::string& path) {
    GameObject* go = At(path);
    Text* t = go ? go->GetComponent<Text>() : nullptr;
    return t ? t->text : "<no text>";
}

}  // namespace wt::test
