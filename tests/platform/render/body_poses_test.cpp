/*
 * Checks where a body and its children are drawn between physics steps. Step sets the car's pose
 * and then calls AfterFixedStep to record it; DrawnMatrix and DrawnPose take a fraction that
 * blends from the step before last (0) to the last one (1). A child without a body of its own
 * follows the blended pose of the body above it.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/transform.h"
#include "platform/physics/register_types.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/body_poses.h"

#include <glm/gtc/quaternion.hpp>

using namespace wt;

namespace {

// Physics moves bodies in steps; here the test plays physics, setting each step's pose by hand.
class BodyPosesTest : public ::testing::Test {
protected:
    BodyPosesTest() {
        Log::SetStderrEnabled(false);
        RegisterPhysicsTypes();
        car = CreateGameObject("Car");
        car->AddComponent<Rigidbody>();
        seat = CreateGameObject("Seat", car->transform());
        seat->transform()->localPosition = {0, 1, 0};
        poses.DrawnMatrix(*car, 0);  // the renderer starts tracking a body when it first draws it
    }
    // Destroys the objects while engine and poses still exist, since members are torn down after
    // this body has run.
    ~BodyPosesTest() override { engine.DestroyAll(); }

    void Step(Vector3 position, float yawDegrees = 0) {
        car->transform()->SetPosition(position);
        car->transform()->SetRotation(glm::angleAxis(glm::radians(yawDegrees), Vector3(0, 1, 0)));
        poses.AfterFixedStep();
    }
    static Vector3 At(const glm::mat4& m) { return Vector3(m[3]); }

    Engine engine;
    BodyPoses poses;
    GameObject* car = nullptr;
    GameObject* seat = nullptr;
};

TEST_F(BodyPosesTest, DrawnBetweenTheLastTwoSteps) {
    Step({0, 0, 0});
    Step({0, 0, 2});
    EXPECT_NEAR(At(poses.DrawnMatrix(*car, 0.25f)).z, 0.5f, 1e-5f);
    EXPECT_NEAR(At(poses.DrawnMatrix(*car, 1.f)).z, 2.f, 1e-5f);
    // A third step pushes the first one out: halfway from 2 to 4 is 3, whereas a blend still
    // starting at 0 would give 2.
    Step({0, 0, 4});
    EXPECT_NEAR(At(poses.DrawnMatrix(*car, 0.5f)).z, 3.f, 1e-5f);
}

TEST_F(BodyPosesTest, ChildrenRideAlongWithTheirBody) {
    Step({0, 0, 0}, 0);
    Step({2, 0, 0}, 90);
    Vector3 p;
    Quaternion q;
    // The seat lies on the axis the car turns about, so the yaw does not shift it sideways and x
    // is simply half of 2.
    poses.DrawnPose(*seat, 0.5f, p, q);
    EXPECT_NEAR(p.x, 1.f, 1e-4f);
    EXPECT_NEAR(p.y, 1.f, 1e-4f) << "the seat stays a metre above the body";
    EXPECT_NEAR(glm::degrees(glm::angle(q)), 45.f, 1e-2f);
    EXPECT_NEAR(At(poses.DrawnMatrix(*seat, 0.5f)).x, 1.f, 1e-4f);
}

TEST_F(BodyPosesTest, APoseSetByCodeIsDrawnWhereItIs) {
    Step({0, 0, 0});
    Step({0, 0, 2});
    // No step records this pose. Blending the two recorded ones would draw the car at x = 0, z = 1
    // instead of where it now stands.
    car->transform()->SetPosition({10, 0, 0});  // a checkpoint puts the vehicle back, between steps
    EXPECT_NEAR(At(poses.DrawnMatrix(*car, 0.5f)).x, 10.f, 1e-5f);
}

TEST_F(BodyPosesTest, OneStepIsNotEnoughToBlend) {
    // The draw in the constructor saw the car at the origin but does not count as a step; blending
    // from it would give z = 1.
    Step({0, 0, 2});
    EXPECT_NEAR(At(poses.DrawnMatrix(*car, 0.5f)).z, 2.f, 1e-5f);
}

TEST_F(BodyPosesTest, ObjectsWithoutBodiesAreDrawnAsTheyStand) {
    GameObject* sign = CreateGameObject("Sign");
    sign->transform()->SetPosition({5, 0, 0});
    EXPECT_EQ(poses.BodyOf(*sign), nullptr);
    EXPECT_NEAR(At(poses.DrawnMatrix(*sign, 0.5f)).x, 5.f, 1e-5f);
    EXPECT_EQ(poses.BodyOf(*seat), car);
}

}  // namespace
