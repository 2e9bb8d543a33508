#pragma once
// A fresh engine with the front end's types, the fixture scene list under
// tests/frontend/fixtures, an empty profile in a temporary file and the
// process-wide state the front end touches put back before and after.
#include <gtest/gtest.h>

#include "frontend/loading_hint.h"
#include "frontend/menu_user_interface.h"
#include "frontend/register_types.h"
#include "garage/register_types.h"
#include "level/game_design.h"
#include "missions/register_types.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/register_types.h"
#include "platform/core/content.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/register_types.h"
#include "platform/core/scene_manager.h"
#include "platform/input/input_system.h"
#include "platform/prefs/prefs.h"
#include "platform/render/register_types.h"
#include "platform/sdk/progress_analytics.h"
#include "platform/system/application.h"
#include "platform/system/reachability.h"
#include "platform/ui/register_types.h"
#include "services/register_types.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace wt::test {

inline const std::filesystem::path kFrontendFixtures = std::filesystem::path(WT_SOURCE_DIR) / "tests/frontend/fixtures";

// A folder of its own for each test, removed afterwards.
class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "wt-frontend-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

inline void ResetFrontendState() {
    MenuUserInterface::instance.Reset();
    MenuUserInterface::Level = 2;
    MenuUserInterface::isrewardCoins = false;
    MenuUserInterface::Currentlives = 0;
    MenuUserInterface::ReusableLives = 0;
    GameDesign::instance.Reset();
    GameDesign::isnext = false;
    AudioListener::SetPause(false);
    Application::ResetQuit();
    SetReachabilityOverride(std::nullopt);
    ProgressAnalytics::Install(nullptr);
    LoadingHint::ResetTips();
}

class FrontendTest : public ::testing::Test {
protected:
    // Binary fractions keep the clock exact: 16 frames are one second.
    static constexpr double kFrame = 1.0 / 16.0;

    FrontendTest() {
        Log::SetStderrEnabled(false);
        RegisterCoreTypes();
        RegisterUiTypes();
        RegisterAudioTypes();
        RegisterFrontendTypes();
        RegisterRenderTypes();    // the shipped scenes carry cameras, lights and meshes
        RegisterGarageTypes();    // the menu's showroom shop
        RegisterMissionTypes();   // and its decorative animations
        RegisterServicesTypes();  // and the boot scene the ads façade
        ResetFrontendState();
        Content::SetRoot(kFrontendFixtures);
        engine.AddSystem(input);
        if (!engine.scenes().LoadList(kFrontendFixtures / "scenes.json"))
            throw std::runtime_error("fixture scene list");
        Prefs::Open(scratch / "profile.sqlite");
    }
    ~FrontendTest() override {
        engine.DestroyAll();
        Prefs::Close();
        ResetFrontendState();
    }

    void Frames(int n = 1, double seconds = kFrame) {
        for (int i = 0; i < n; ++i) engine.Frame(seconds);
    }
    void LoadNow(const std::string& name) {
        auto index = engine.scenes().IndexOf(name);
        ASSERT_TRUE(index) << name;
        ASSERT_EQ(engine.scenes().LoadSceneNow(*index), "");
    }
    // Runs frames until `done` holds, at most `limit` of them; each waits first
    // for the scenes being built on a worker, so that a load never needs a second try.
    bool FramesUntil(const std::function<bool()>& done, int limit = 2000) {
        for (int i = 0; i < limit && !done(); ++i) {
            engine.scenes().WaitForBuilds();
            Frames();
        }
        return done();
    }
    bool FramesUntilScene(const std::string& name) {
        return FramesUntil([&] { return Scenes::ActiveName() == name; });
    }
    static GameObject* At(const char* path) {
        GameObject* go = FindByPath(path);
        if (!go) throw std::runtime_error(std::string("no object ") + path);
        return go;
    }

    ScratchDir scratch;
    LogCapture log;
    Engine engine;
    std::shared_ptr<InputSystem> input = std::make_shared<InputSystem>();
};

}  // namespace wt::test
