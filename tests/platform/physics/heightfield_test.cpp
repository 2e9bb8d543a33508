#include "physics_fixture.h"

#include "platform/core/transform.h"
#include "platform/physics/heightfield_collider.h"
#include "platform/physics/physics.h"

#include <cmath>

using namespace wt;
using namespace wt::test;

namespace {

// A 4 by 3 grid, 10 m apart, its first sample at (100, -20) of an object lifted 2 m: heights that make
// every square's two triangles lean differently, so the shared edge shows in what a ray finds.
class HeightfieldTest : public PhysicsTest {
protected:
    HeightfieldTest() {
        GameObject* go = CreateGameObject("Land");
        go->transform()->SetPosition({0, 2, 0});
        land = go->AddComponent<HeightfieldCollider>();
        land->SetHeights(4, 3, 10, {100, -20}, {0, 1, 5, 2,  //
                                                 3, 0, 2, 8,  //
                                                 1, 6, 0, 4});
        Steps();
    }
    float At(int i, int j) const { return land->heights[size_t(j * 4 + i)]; }
    // The height of the chequerboard's triangles at (x, z), worked out by hand.
    float Expected(float x, float z) const {
        const float u = (x - 100) / 10, v = (z + 20) / 10;
        const int i = int(std::floor(u)), j = int(std::floor(v));
        const float s = u - float(i), t = v - float(j);
        const float a = At(i, j), b = At(i + 1, j), c = At(i + 1, j + 1), d = At(i, j + 1);
        if ((i + j) % 2 != 0)  // shared edge a-c
            return 2 + (s >= t ? a + (b - a) * s + (c - b) * t : a + (c - d) * s + (d - a) * t);
        // shared edge b-d
        return 2 + (s + t <= 1 ? a + (b - a) * s + (d - a) * t : c + (d - c) * (1 - s) + (b - c) * (1 - t));
    }
    HeightfieldCollider* land = nullptr;
};

}  // namespace

// A ray down anywhere over the grid meets it at the height of the triangle below, the squares split
// along alternate diagonals; off the grid it meets nothing.
TEST_F(HeightfieldTest, ARayMeetsTheChequerboardOfTriangles) {
    const Vector2 probes[] = {{102, -18}, {108, -12}, {113, -17}, {117, -13}, {125, -11},
                              {104, -6},  {107, -2},  {112, -9},  {118, -2},  {128, -4}};
    for (const Vector2& p : probes) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({p.x, 50, p.y}, {0, -1, 0}, 100, hit)) << p.x << ", " << p.y;
        EXPECT_NEAR(hit.point.y, Expected(p.x, p.y), 1e-3f) << p.x << ", " << p.y;
        EXPECT_EQ(hit.collider.Get(), land);
    }
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({95, 50, -10}, {0, -1, 0}, 100, hit)) << "west of the grid";
    EXPECT_FALSE(Physics::Raycast({110, 50, 5}, {0, -1, 0}, 100, hit)) << "north of the grid";
}

// A ball dropped on the grid comes to rest on it, and new heights take over at the next step.
TEST_F(HeightfieldTest, ABodyRestsOnItAndNewHeightsTakeOver) {
    GameObject* ball = Ball("Ball", {115, 20, -15}, 0.5f, Body::Dynamic);
    Steps(200);
    EXPECT_NEAR(ball->transform()->position().y, Expected(115, -15), 0.6f) << "rests on the ground";
    land->SetHeights(2, 2, 50, {90, -40}, {10, 10, 10, 10});
    Steps();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({130, 50, -30}, {0, -1, 0}, 100, hit));
    EXPECT_NEAR(hit.point.y, 12, 1e-3f);
}

// A grid whose heights do not fill it is refused by name and collides with nothing.
TEST_F(HeightfieldTest, AGridShortOfHeightsIsRefused) {
    land->SetHeights(4, 3, 10, {100, -20}, {0, 1, 2});
    Steps();
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({105, 50, -15}, {0, -1, 0}, 100, hit));
}
