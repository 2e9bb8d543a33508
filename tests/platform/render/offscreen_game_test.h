#pragma once
// The shipped game drawn off screen (SDL's offscreen driver on Mesa), in a
// scratch folder of its own per test: its profile and its pictures.
#include <gtest/gtest.h>

#include "app/game.h"
#include "app/script_driver.h"
#include "platform/core/log.h"
#include "platform/system/application.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

namespace wt::test {

class OffscreenGameTest : public ::testing::Test {
protected:
    explicit OffscreenGameTest(std::string prefix) : prefix_(std::move(prefix)) {}

    void SetUp() override {
        Log::SetStderrEnabled(false);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        dir_ = std::filesystem::temp_directory_path() /
               (prefix_ + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        game_.reset();
        Application::ResetQuit();
        std::filesystem::remove_all(dir_);
    }
    // Starts the game at `scene`, drawing off screen; the picture goes to `shot` in the scratch folder.
    void StartGame(const std::string& scene, const std::string& shot) {
        Options o;
        o.headless = true;
        o.screenshot = dir_ / shot;
        o.scene = scene;
        o.profile = dir_ / "profile.sqlite";
        o.content = std::filesystem::path(WT_SOURCE_DIR) / "content";
        game_.reset();  // one engine at a time
        game_ = std::make_unique<Game>();
        ASSERT_EQ(game_->Start(o, true), "");
    }
    void Run(const std::string& script, const std::string& name) {
        std::ostringstream out, err;
        ScriptDriver driver(*game_, out, err);
        ASSERT_EQ(driver.RunText(script, name), 0) << err.str();
    }

    std::filesystem::path dir_;
    std::unique_ptr<Game> game_;

private:
    std::string prefix_;
};

}  // namespace wt::test
