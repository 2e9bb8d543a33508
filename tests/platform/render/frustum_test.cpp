#include <gtest/gtest.h>

#include "platform/render/frustum.h"

#include <glm/gtc/matrix_transform.hpp>

using namespace wt;

namespace {

// An eye at the origin looking down +z, 90 degrees wide and high, from 1 to 100 m.
Frustum Ahead() {
    const glm::mat4 view = glm::lookAtLH(glm::vec3(0.f), glm::vec3(0, 0, 1), glm::vec3(0, 1, 0));
    const glm::mat4 proj = glm::perspectiveLH_NO(glm::radians(90.f), 1.f, 1.f, 100.f);
    return Frustum(proj * view);
}

const Bounds kUnit{{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}};

glm::mat4 At(glm::vec3 p, float size = 1) { return glm::scale(glm::translate(glm::mat4(1.f), p), glm::vec3(size)); }

struct Case {
    const char* what;
    glm::vec3 at;
    float size;
    bool seen;
};

class FrustumCases : public ::testing::TestWithParam<Case> {};

TEST_P(FrustumCases, KeepsWhatCanBeSeen) {
    const Case& c = GetParam();
    EXPECT_EQ(Ahead().Intersects(kUnit, At(c.at, c.size)), c.seen) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Boxes, FrustumCases,
                         ::testing::Values(Case{"straight ahead", {0, 0, 10}, 1, true},
                                           Case{"behind the eye", {0, 0, -10}, 1, false},
                                           Case{"beyond the far plane", {0, 0, 120}, 1, false},
                                           Case{"nearer than the near plane", {0, 0, 0.2f}, 0.2f, false},
                                           Case{"far off to the left", {-30, 0, 10}, 1, false},
                                           Case{"far above", {0, 30, 10}, 1, false},
                                           // Its centre is outside the left plane, its right half inside.
                                           Case{"straddling the left edge", {-10.6f, 0, 10}, 2, true},
                                           Case{"big enough to reach in from behind", {0, 0, -10}, 30, true},
                                           Case{"straddling the far plane", {0, 0, 100.4f}, 2, true}));

TEST(Frustum, TurnedBoxesUseTheirWorldReach) {
    // A thin upright pole just left of the view (the left edge is at x = -10 here): standing it stays out,
    // laid along x it reaches in.
    const Bounds pole{{-0.5f, -6.f, -0.5f}, {0.5f, 6.f, 0.5f}};
    const glm::mat4 standing = glm::translate(glm::mat4(1.f), glm::vec3(-12, 0, 10));
    const glm::mat4 lying = standing * glm::rotate(glm::mat4(1.f), glm::radians(90.f), glm::vec3(0, 0, 1));
    EXPECT_FALSE(Ahead().Intersects(pole, standing));
    EXPECT_TRUE(Ahead().Intersects(pole, lying));
}

}  // namespace
