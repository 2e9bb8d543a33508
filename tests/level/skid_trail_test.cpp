#include "level/skid_trail.h"

#include "world/road_meshes.h"

#include <gtest/gtest.h>

using namespace wt;

namespace {

// A wheel sliding 3 m north lays strips under its path, a hair above the road, in the marks' colour;
// one that grips lays none, and the strip ends where it grips again.
TEST(SkidTrail, ASlidingWheelLaysAStripUnderItsPathAndAGrippingOneNone) {
    SkidTrail trail(2);
    for (int k = 0; k <= 10; ++k) {
        trail.Step(0, {0, 0, 0.3f * float(k)}, true);
        trail.Step(1, {2, 0, 0.3f * float(k)}, false);
    }
    trail.Step(0, {0, 0, 3.3f}, false);
    trail.Step(0, {0, 0, 6.f}, true);  // slides again further on: a new strip starts there
    trail.Step(0, {0, 0, 6.5f}, true);
    const MeshData m = trail.Mesh({0.1f, 0.1f, 0.1f, 1});
    EXPECT_TRUE(CoversFromAbove(m, 0.05f, 1.5f));
    EXPECT_TRUE(CoversFromAbove(m, 0.05f, 6.2f));
    EXPECT_FALSE(CoversFromAbove(m, 0.05f, 4.5f)) << "gripping between";
    EXPECT_FALSE(CoversFromAbove(m, 2.f, 1.5f)) << "the gripping wheel";
    EXPECT_FALSE(CoversFromAbove(m, 0.3f, 1.5f)) << "wider than a tyre";
    for (const Vertex& v : m.vertices) {
        EXPECT_GT(v.position.y, 0.02f);
        EXPECT_GT(v.normal.y, 0.99f);
        EXPECT_EQ(v.rgba, PackRgba({0.1f, 0.1f, 0.1f, 1}));
    }
}

// The oldest strips give way beyond the most it keeps.
TEST(SkidTrail, KeepsNoMoreThanItsMostStrips) {
    SkidTrail trail(1, 5);
    for (int k = 0; k < 40; ++k) trail.Step(0, {0, 0, 0.5f * float(k)}, true);
    EXPECT_EQ(trail.strips(), 5u);
    const MeshData m = trail.Mesh({0, 0, 0, 1});
    EXPECT_FALSE(CoversFromAbove(m, 0, 1.f)) << "the first strips are gone";
    EXPECT_TRUE(CoversFromAbove(m, 0, 18.f));
}

}  // namespace
