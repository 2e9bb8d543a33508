#include "world/road_barriers.h"

#include "platform/core/content.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/register_types.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/register_types.h"
#include "platform/render/register_types.h"
#include "world/register_types.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

using namespace wt;

namespace {

class RoadBarriersTest : public ::testing::Test {
protected:
    RoadBarriersTest() {
        Log::SetStderrEnabled(false);
        RegisterCoreTypes();
        RegisterRenderTypes();
        RegisterPhysicsTypes();
        RegisterWorldTypes();
        Content::SetRoot(std::filesystem::path(WT_SOURCE_DIR) / "content");
    }
    ~RoadBarriersTest() override {
        engine.DestroyAll();
        Content::SetRoot({});
    }
    Engine engine;
};

// The ring road (±340 m, 14 m of asphalt) gets a barrier run on each side of each of its seven
// segments, each standing just off the asphalt along a side of the square, and none across the
// places where the avenue and High Street join it.
TEST_F(RoadBarriersTest, TheRingRoadHasABarrierEachSideOpenAtItsJunctions) {
    auto* barriers = CreateGameObject("Barriers")->AddComponent<RoadBarriers>();
    ASSERT_EQ(barriers->runs(), 14);
    const Transform& t = *barriers->transform();
    int runs = 0;
    for (size_t i = 0; i < t.childCount(); ++i) {
        const GameObject& run = *t.GetChild(i)->gameObject();
        const auto* box = run.GetComponent<BoxCollider>();
        if (!box) continue;
        ++runs;
        const Vector3 at = run.transform()->position();
        const float offRing = std::min(std::abs(std::abs(at.x) - 340), std::abs(std::abs(at.z) - 340));
        EXPECT_GT(offRing, 7.f) << run.name << " stands on the asphalt";
        EXPECT_LT(offRing, 8.5f) << run.name << " stands far from the road";
        EXPECT_GT(box->size.z, 100.f) << run.name;
        // Along its length, seen from above: it must not cross a junction's mouth.
        const Vector3 half = run.transform()->rotation() * Vector3(0, 0, box->size.z / 2);
        for (const Vector3 mouth : {Vector3(0, 0, 340), Vector3(340, 0, 0), Vector3(-340, 0, 0)}) {
            const Vector3 a = at - half, b = at + half, ab = b - a;
            const float u = std::clamp(glm::dot(mouth - a, ab) / glm::dot(ab, ab), 0.f, 1.f);
            EXPECT_GT(glm::distance(a + ab * u, mouth), 8.f) << run.name << " closes the junction at " << mouth.x
                                                              << ", " << mouth.z;
        }
    }
    EXPECT_EQ(runs, 14);
}

}  // namespace
