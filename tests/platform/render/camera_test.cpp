#include <gtest/gtest.h>

#include "platform/render/camera.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

using namespace wt;

namespace {

Quaternion Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), Vector3(0, 1, 0)); }

void ExpectNear(Vector3 a, Vector3 b, const char* what) {
    EXPECT_NEAR(glm::length(a - b), 0.f, 1e-3f) << what << ": (" << a.x << ", " << a.y << ", " << a.z << ")";
}

TEST(Camera, ChaseSitsBehindAndAboveTheHeading) {
    Camera cam;
    cam.view = CameraView::Chase;
    cam.chaseDistance = 9;
    cam.chaseHeight = 3;
    cam.Follow({10, 0, 0}, Yaw(90), 0);  // heading +x
    ExpectNear(cam.eyePosition(), {1, 3, 0}, "behind along -x");
    const Vector3 looking = cam.eyeRotation() * Vector3(0, 0, 1);
    EXPECT_GT(looking.x, 0.9f) << "it looks at the vehicle";
    EXPECT_LT(looking.y, 0.f) << "down at it";
}

TEST(Camera, ChaseIgnoresPitchAndRollSoBumpsDoNotShakeIt) {
    Camera level, pitched;
    level.view = pitched.view = CameraView::Chase;
    level.Follow({0, 0, 0}, Yaw(0), 0);
    pitched.Follow({0, 0, 0}, glm::angleAxis(glm::radians(20.f), Vector3(1, 0, 0)), 0);
    ExpectNear(pitched.eyePosition(), level.eyePosition(), "same eye nose up");
}

TEST(Camera, ChaseEasesAfterItsTargetAndSettlesOnIt) {
    Camera cam;
    cam.view = CameraView::Chase;
    cam.Follow({0, 0, 0}, Yaw(0), 0);
    const Vector3 start = cam.eyePosition();
    cam.Follow({0, 0, 10}, Yaw(0), 1.f / 60.f);
    const float moved = glm::length(cam.eyePosition() - start);
    EXPECT_GT(moved, 0.5f);
    EXPECT_LT(moved, 5.f) << "it follows, not jumps";
    for (int i = 0; i < 600; ++i) cam.Follow({0, 0, 10}, Yaw(0), 1.f / 60.f);
    ExpectNear(cam.eyePosition(), start + Vector3(0, 0, 10), "settled behind the new place");
}

TEST(Camera, CockpitIsTheDriversEye) {
    Camera cam;
    cam.view = CameraView::Cockpit;
    cam.cockpitOffset = {0.5f, 1.7f, 0.6f};
    cam.Follow({10, 0, 0}, Yaw(90), 1.f / 60.f);
    ExpectNear(cam.eyePosition(), {10.6f, 1.7f, -0.5f}, "the seat turned with the vehicle");
    ExpectNear(cam.eyeRotation() * Vector3(0, 0, 1), {1, 0, 0}, "looking where the vehicle heads");
}

TEST(Camera, SwitchViewTogglesChaseAndCockpitOnly) {
    Camera cam;
    cam.view = CameraView::Chase;
    cam.SwitchView();
    EXPECT_EQ(cam.view, CameraView::Cockpit);
    cam.SwitchView();
    EXPECT_EQ(cam.view, CameraView::Chase);
    cam.view = CameraView::Fixed;
    cam.SwitchView();
    EXPECT_EQ(cam.view, CameraView::Fixed) << "the menu camera stays where it is";
}

}  // namespace
