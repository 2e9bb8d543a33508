#include <gtest/gtest.h>

#include "app/game.h"
#include "app/script_driver.h"

#include "platform/core/content.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "world/terrain.h"
#include "platform/core/object_ops.h"
#include "platform/core/transform.h"
#include "platform/physics/rigidbody.h"
#include "platform/system/application.h"

#include <algorithm>
#include <cmath>
#include <sstream>

using namespace wt;

namespace {

class WorldEdge : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetStderrEnabled(false);
        dir_ = std::filesystem::temp_directory_path() /
               ("wt-edge-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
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

    GameObject* StartLevel1() {
        Run("prefs set-int LevelNo 0\nload GamePlay\nframes 1\npress Canvas/StartPanel/Start\nframes 1\n");
        return FindByPath("Levels/Level1/Vehicle");
    }

    std::filesystem::path dir_;
    Game game_;
};

}  // namespace

namespace {

struct EdgeRun {
    const char* name;
    Vector3 start;
    float heading;  // degrees, 0 north, 90 east
};

void Place(GameObject& vehicle, const Vector3& at, float heading, float speed) {
    auto* body = vehicle.GetComponent<Rigidbody>();
    const Quaternion turn = QuaternionFromEuler({0, heading, 0});
    body->MovePosition(at);
    body->MoveRotation(turn);
    body->SetVelocity(turn * Vector3(0, 0, 1) * speed);
}

}  // namespace

// A truck driven flat out from the ring road out into the country, in every direction, stays in the
// world: the hills stop it short of their crests and the fence stops it on the lake shore; it never
// falls through the ground or ends up in the water.
TEST_F(WorldEdge, NothingDrivesOutOfTheWorld) {
    // Each on a clear run across the fields (no hedge or tree in the way).
    const EdgeRun runs[] = {
        {"north", {110, 0.4f, 362}, 0},          {"east", {362, 0.4f, 40}, 90},
        {"west", {-362, 0.4f, 140}, 270},        {"north-east corner", {365, 0.4f, 350}, 50},
        {"south-east corner", {355, 0.4f, -355}, 135}, {"to the lake", {150, 0.4f, -495}, 180},
        {"off the Lake Road's end", {0, 0.4f, -486}, 180},
    };
    for (const EdgeRun& run : runs) {
        SCOPED_TRACE(run.name);
        GameObject* vehicle = StartLevel1();
        ASSERT_NE(vehicle, nullptr);
        Place(*vehicle, run.start, run.heading, 15);
        Run("axis Vertical 1\n");
        float furthest = -1e9f;
        for (int k = 0; k < 25; ++k) {
            Run("seconds 1\n");
            const Vector3 p = vehicle->transform()->position();
            furthest = std::max(furthest, HillDistance(p.x, p.z));
        }
        const Vector3 p = vehicle->transform()->position();
        EXPECT_GT(p.y, TerrainHeight(p.x, p.z) - 1) << "fell through the ground at " << p.x << ", " << p.z;
        EXPECT_LT(HillDistance(p.x, p.z), kHillFence + 1) << "got past the fence at the hills' foot";
        EXPECT_GT(kLake.Reach(p.x, p.z), 1.f) << "drove into the lake";
        // And it did get out to the edge: the hills' foot, or the lake's shore.
        EXPECT_TRUE(furthest > 0 || kLake.Reach(p.x, p.z) < 1.15f) << "stopped short at " << p.x << ", " << p.z;
    }
}

// There is ground under all the roads, out to the Lake Road's end at the lakeside car park; the lake
// itself is not solid, its bed lies under the water.
TEST_F(WorldEdge, GroundReachesTheLakeRoadsEndAndTheLakeIsWater) {
    ASSERT_NE(StartLevel1(), nullptr);
    Run("frames 1\n");
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 30, -480}, {0, -1, 0}, 60, hit));
    EXPECT_NEAR(hit.point.y, 0, 0.05f);
    ASSERT_TRUE(Physics::Raycast({0, 30, -495}, {0, -1, 0}, 60, hit)) << "the car park";
    EXPECT_NEAR(hit.point.y, 0, 0.05f);
    ASSERT_TRUE(Physics::Raycast({kLake.centre.x, 30, kLake.centre.y}, {0, -1, 0}, 60, hit));
    EXPECT_LT(hit.point.y, kWaterLevel - 1);
}

// The Lake Road's flyover carries a vehicle: a ray finds its deck at 6.5 m over the ring road, and a
// pickup set at the foot of the ramp and driven straight on climbs over and comes down beyond.
TEST_F(WorldEdge, TheFlyoverCarriesAVehicleOverTheRingRoad) {
    GameObject* vehicle = StartLevel1();
    ASSERT_NE(vehicle, nullptr);
    Run("frames 1\n");
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-1.75f, 30, -340}, {0, -1, 0}, 60, hit));
    EXPECT_NEAR(hit.point.y, 6.5f, 0.05f) << "the deck's middle";

    Place(*vehicle, {-1.75f, 0.4f, -226}, 180, 0);
    float overRing = -1;
    Run("axis Vertical 1\n");
    for (int i = 0; i < 80 && vehicle->transform()->position().z > -440; ++i) {
        Run("seconds 0.5\n");
        const Vector3 p = vehicle->transform()->position();
        if (std::abs(p.z + 340) < 8) overRing = std::max(overRing, p.y);
    }
    const Vector3 p = vehicle->transform()->position();
    EXPECT_GT(overRing, 6.3f) << "was not on the deck over the ring road";
    EXPECT_LT(p.z, -440.f) << "did not come down the far side";
    EXPECT_LT(std::abs(p.x), 4.f) << "left the road";
    EXPECT_LT(p.y, 1.5f);
}

namespace {

bool Overlaps(const BoxCollider& b, float x0, float z0, float x1, float z1) {
    return b.center.x + b.size.x / 2 > x0 && b.center.x - b.size.x / 2 < x1 && b.center.z + b.size.z / 2 > z0 &&
           b.center.z - b.size.z / 2 < z1;
}

}  // namespace

// A pickup driven flat out at a building's wall from the street stops at the wall: it never ends up
// inside the building or beyond it. Four buildings round the town, each approached square on across
// the street (no other solid in the way), far apart from each other.
TEST_F(WorldEdge, AVehicleDrivenAtABuildingStopsAtItsWall) {
    GameObject* vehicle = StartLevel1();
    ASSERT_NE(vehicle, nullptr);
    const GameObject* solids = FindByPath("World/Town/Solids");
    ASSERT_NE(solids, nullptr);
    std::vector<const BoxCollider*> boxes;
    for (const auto& c : solids->components())
        if (auto* b = dynamic_cast<const BoxCollider*>(c.get())) boxes.push_back(b);
    constexpr float kRunUp = 8;  // from the far side of the street
    struct Approach {
        Vector3 centre, size;  // the building's box (the scene is loaded again for each run)
        Vector3 start;
        float heading;
    };
    std::vector<Approach> approaches;
    for (size_t i = 0; i < boxes.size() && approaches.size() < 4; ++i) {
        const BoxCollider& b = *boxes[i];
        if (b.size.y < 6 || b.size.x < 6) continue;
        const bool apart = std::all_of(approaches.begin(), approaches.end(), [&](const Approach& a) {
            return glm::distance(a.centre, b.center) > 150;
        });
        if (!apart) continue;
        // From the south, square on to the wall's middle, along a lane 3 m wide.
        const float wall = b.center.z - b.size.z / 2, x = b.center.x;
        const bool clear = std::none_of(boxes.begin(), boxes.end(), [&](const BoxCollider* o) {
            return o != &b && Overlaps(*o, x - 1.5f, wall - kRunUp - 3, x + 1.5f, wall);
        });
        if (clear) approaches.push_back({b.center, b.size, {x, 0.4f, wall - kRunUp}, 0});
    }
    ASSERT_EQ(approaches.size(), 4u);
    for (const Approach& a : approaches) {
        SCOPED_TRACE(::testing::Message() << "the building at " << a.centre.x << ", " << a.centre.z);
        vehicle = StartLevel1();
        Place(*vehicle, a.start, a.heading, 20);
        Run("axis Vertical 1\nseconds 3\n");
        const Vector3 p = vehicle->transform()->position();
        const float wall = a.centre.z - a.size.z / 2;
        EXPECT_LT(p.z, wall) << "inside or beyond the wall";
        EXPECT_GT(p.z, wall - 6) << "never reached the wall";
    }
}
