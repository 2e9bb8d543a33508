#include "frontend/camera_glide.h"

#include "platform/core/engine.h"
#include "platform/core/object_ops.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

using namespace wt;

namespace {

// A quaternion and its negative are the same turn, hence the absolute value. The bound presumes
// unit length.
bool SameTurn(const Quaternion& a, const Quaternion& b) { return std::abs(glm::dot(a, b)) > 1 - 1e-6f; }

const Quaternion kQuarterTurn = glm::angleAxis(glm::radians(90.f), Vector3(0, 1, 0));

TEST(CameraGlide, CoversTheFractionDtOfTheWayClampedToOne) {
    struct Case {
        float dt;
        float fraction;  // of the way
        float turn;      // degrees of the quarter turn: the normalised blend, not a share of the arc
    };
    const Case cases[] = {{0.f, 0.f, 0.f},  {0.25f, 0.25f, 21.598f}, {0.5f, 0.5f, 45.f},
                          {1.f, 1.f, 90.f}, {3.f, 1.f, 90.f},        {-1.f, 0.f, 0.f}};
    Engine engine;
    GameObject* cam = CreateGameObject("cam");
    GameObject* target = CreateGameObject("car1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dt);
        cam->transform()->SetPosition({0, 2, 0});
        cam->transform()->SetRotation(IdentityRotation());
        target->transform()->SetPosition({8, 2, -4});
        target->transform()->SetRotation(kQuarterTurn);
        GlideTowards(*cam->transform(), *target->transform(), c.dt);
        const Vector3 p = cam->transform()->position();
        EXPECT_NEAR(p.x, 8 * c.fraction, 1e-5f);
        EXPECT_NEAR(p.y, 2, 1e-5f);
        EXPECT_NEAR(p.z, -4 * c.fraction, 1e-5f);
        EXPECT_TRUE(SameTurn(cam->transform()->rotation(), glm::angleAxis(glm::radians(c.turn), Vector3(0, 1, 0))));
    }
}

TEST(CameraGlide, NormalizedLerpKeepsUnitLengthAndTakesTheShorterArc) {
    const Quaternion half = NormalizedLerp(IdentityRotation(), kQuarterTurn, 0.5f);
    EXPECT_NEAR(glm::length(half), 1.f, 1e-6f);
    // Halfway between two turns about one axis is the half turn, here exactly.
    EXPECT_TRUE(SameTurn(half, glm::angleAxis(glm::radians(45.f), Vector3(0, 1, 0))));
    // -q is q: blending towards it must not swing the long way round.
    const Quaternion same = NormalizedLerp(kQuarterTurn, -kQuarterTurn, 0.5f);
    EXPECT_TRUE(SameTurn(same, kQuarterTurn));
    // A fraction of 2 is held at 1 and must not turn past the target.
    EXPECT_TRUE(SameTurn(NormalizedLerp(IdentityRotation(), kQuarterTurn, 2.f), kQuarterTurn));
}

}  // namespace
