#include <gtest/gtest.h>

#include "app/game.h"
#include "app/script_driver.h"

#include "platform/core/content.h"
#include "platform/core/object_ops.h"
#include "platform/core/transform.h"
#include "platform/physics/rigidbody.h"
#include "platform/system/application.h"

#include <cmath>
#include <sstream>

using namespace wt;

namespace {

class WorldEdge : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetStderrEnabled(false);
        dir_ = std::filesystem::temp_directory_path() /
               ("wt-edge-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        std::filesystem::remove_all(dir_);
        Options o;
        o.headless = true;  // as scripts run; and no window to open
        o.content = std::filesystem::path(WT_SOURCE_DIR) / "content";
        o.profile = dir_ / "profile.sqlite";
        ASSERT_EQ(game_.Start(o, false), "");
    }
    void TearDown() override {
        Application::ResetQuit();
        std::filesystem::remove_all(dir_);
    }
    void Run(const std::string& script) {
        std::ostringstream out, err;
        ScriptDriver driver(game_, out, err);
        ASSERT_EQ(driver.RunText(script, "edge.wts"), 0) << err.str();
    }

    std::filesystem::path dir_;
    Game game_;
};

}  // namespace

// A truck driven flat out at the edge of the map meets the barrier there instead of falling off the world.
TEST_F(WorldEdge, TheBarrierKeepsAVehicleOnTheGround) {
    Run("prefs set-int LevelNo 0\nload GamePlay\nframes 1\npress Canvas/StartPanel/Start\nframes 1\n");
    GameObject* vehicle = FindByPath("Levels/Level1/Vehicle");
    ASSERT_NE(vehicle, nullptr);
    auto* body = vehicle->GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);

    // Put it 25 m short of the edge it faces, already at speed.
    const Vector3 forward = vehicle->transform()->forward();
    const bool alongX = std::abs(forward.x) > std::abs(forward.z);
    const float sign = (alongX ? forward.x : forward.z) > 0 ? 1.f : -1.f;
    Vector3 at = vehicle->transform()->position();
    (alongX ? at.x : at.z) = sign * 375.f;
    body->MovePosition(at);
    body->SetVelocity(forward * 15.f);
    Run("axis Vertical 1\nseconds 8\n");

    const Vector3 p = vehicle->transform()->position();
    EXPECT_GT(p.y, -0.5f) << "fell off the ground";
    EXPECT_LT(std::abs(alongX ? p.x : p.z), 399.f) << "went through the barrier";
    EXPECT_GT(std::abs(alongX ? p.x : p.z), 385.f) << "never reached the barrier";
}
