#include "platform/vehicle/ray_box.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace wt;

namespace {

struct RayCase {
    const char* name;
    btVector3 from, to;
    btTransform pose;
    bool hits;
    btScalar fraction;
    btVector3 normal;
};

btTransform At(btVector3 origin, btScalar yawDegrees = 0, btScalar rollDegrees = 0) {
    btQuaternion q;
    q.setEulerZYX(btRadians(rollDegrees), btRadians(yawDegrees), 0);
    return btTransform(q, origin);
}

class RayBox : public ::testing::TestWithParam<RayCase> {};

TEST_P(RayBox, EntersWhereTheFaceIs) {
    const RayCase& c = GetParam();
    RayBoxHit hit;
    ASSERT_EQ(RayHitsBox(c.from, c.to, btVector3(400, 0.5f, 400), c.pose, hit), c.hits);
    if (!c.hits) return;
    EXPECT_NEAR(hit.fraction, c.fraction, 1e-6);
    EXPECT_NEAR(hit.normal.distance(c.normal), 0, 1e-5);
}

// The ground slab of the map: 800 x 1 x 800, its top at y = 0.
const btTransform kGround = At({0, -0.5f, 0});

INSTANTIATE_TEST_SUITE_P(
    Cases, RayBox,
    ::testing::Values(
        RayCase{"DownOntoTheTopAtTheCentre", {0, 1, 0}, {0, -1, 0}, kGround, true, 0.5f, {0, 1, 0}},
        // Far from the centre the hit is as exact as at it: this is what the iterative cast lost.
        RayCase{"DownOntoTheTopFarOut", {-200, 0.83f, -248}, {-200, -0.17f, -248}, kGround, true, 0.83f, {0, 1, 0}},
        RayCase{"NearTheEdge", {399.9f, 1, 0}, {399.9f, -1, 0}, kGround, true, 0.5f, {0, 1, 0}},
        RayCase{"PastTheEdge", {400.1f, 1, 0}, {400.1f, -1, 0}, kGround, false, 0, {0, 0, 0}},
        RayCase{"StopsShortOfTheTop", {0, 2, 0}, {0, 0.5f, 0}, kGround, false, 0, {0, 0, 0}},
        RayCase{"StartsInside", {0, -0.2f, 0}, {0, -2, 0}, kGround, false, 0, {0, 0, 0}},
        // A start on the face is a start inside: the wheel already sits in the ground there.
        RayCase{"StartsOnTheTop", {0, 0, 0}, {0, -1, 0}, kGround, false, 0, {0, 0, 0}},
        RayCase{"EndsOnTheTop", {3, 2, 3}, {3, 0, 3}, kGround, true, 1, {0, 1, 0}},
        RayCase{"ParallelAboveIt", {-10, 0.2f, 0}, {10, 0.2f, 0}, kGround, false, 0, {0, 0, 0}},
        RayCase{"SidewaysIntoTheSideFace", {410, -0.5f, 0}, {390, -0.5f, 0}, kGround, true, 0.5f, {1, 0, 0}},
        RayCase{"UpIntoTheBottom", {0, -3, 0}, {0, 1, 0}, kGround, true, 0.5f, {0, -1, 0}},
        // A slab turned 90 degrees about y is the same slab; rolled 90 degrees about z its top faces -x.
        RayCase{"TurnedSlab", {5, 1, 5}, {5, -1, 5}, At({0, -0.5f, 0}, 90), true, 0.5f, {0, 1, 0}},
        RayCase{"RolledSlabFacesSideways", {-2, 0, 0}, {0, 0, 0}, At({0, 0, 0}, 0, 90), true, 0.75f, {-1, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
