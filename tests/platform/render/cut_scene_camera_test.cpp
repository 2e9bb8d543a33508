// The cut-scene shot: its path round the vehicle, and when it holds the view.
#include <gtest/gtest.h>

#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/render/camera.h"
#include "platform/render/cut_scene_camera.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vector_relational.hpp>

#include <cmath>
#include <span>
#include <string>

using namespace wt;

namespace {

// Turns about +y, positive from +z toward +x: Yaw(90) carries the nose (0, 0, 1) to (1, 0, 0) and
// the right side (1, 0, 0) to (0, 0, -1).
Quaternion Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), Vector3(0, 1, 0)); }

// Checks the straight-line distance between the two, so one tolerance of 1e-3 covers all three
// axes. It serves for unit directions as well as for positions.
void ExpectNear(Vector3 a, Vector3 b, const std::string& what) {
    EXPECT_NEAR(glm::length(a - b), 0.f, 1e-3f)
        << what << ": (" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y << ", " << b.z << ")";
}

// A vehicle at (10, 0, 5) heading +x; its right is -z.
const Vector3 kAt{10, 0, 5};
const Quaternion kHeading = Yaw(90);

// Where the eye is in the vehicle's own frame: x to its right, z ahead.
Vector3 InVehicleFrame(Vector3 eye) { return glm::inverse(kHeading) * (eye - kAt); }

// Walks one shot through its start, its middle, a moment just after the start and its end, reading
// the eye in the vehicle's own frame so that the world heading drops out of the sums.
TEST(CutSceneShot, SwingsFromAFrontThreeQuarterShotToTheChaseCamerasSpot) {
    CutSceneCamera shot;
    Camera chase;
    chase.view = CameraView::Chase;
    // Values other than the default 9 and 3.5, so the two asserts below show that EndOfShot reads
    // this camera's own settings.
    chase.chaseDistance = 10;
    chase.chaseHeight = 4;
    const ChaseSpot end = CutSceneCamera::EndOfShot(&chase);
    ASSERT_EQ(end.distance, 10.f);
    ASSERT_EQ(end.height, 4.f);

    Vector3 eye;
    Quaternion rot;
    shot.EyeAt(0, kAt, kHeading, end, eye, rot);
    const Vector3 start = InVehicleFrame(eye);
    EXPECT_GT(start.x, 5.f) << "it starts on the vehicle's right";
    EXPECT_GT(start.z, 3.f) << "and ahead of its nose";
    EXPECT_NEAR(start.y, shot.startHeight, 1e-4f);
    // The start distance is measured along the ground, which is why y is left out here and checked
    // by itself.
    EXPECT_NEAR(glm::length(Vector3(start.x, 0, start.z)), shot.startDistance, 1e-4f);

    // Half way in time is half way round, eased at both ends.
    shot.EyeAt(shot.duration / 2, kAt, kHeading, end, eye, rot);
    // atan2(x, z) is the angle from dead ahead, growing toward the vehicle's right: 0 is the nose,
    // 90 the right side, 180 the tail.
    const Vector3 half = InVehicleFrame(eye);
    EXPECT_NEAR(glm::degrees(std::atan2(half.x, half.z)), (shot.startAngle + shot.endAngle) / 2, 0.01f);
    // At a constant speed, 5% of the time would cover 5% of the swing. From the front right
    // quarter to the tail is over 90 degrees, so that would be more than 4.5 degrees, well past
    // the 1 allowed.
    shot.EyeAt(shot.duration * 0.05f, kAt, kHeading, end, eye, rot);
    EXPECT_LT(glm::degrees(std::atan2(InVehicleFrame(eye).x, InVehicleFrame(eye).z)) - shot.startAngle, 1.f)
        << "it eases off the start";

    // It ends exactly where the player's chase camera sits and looks, so the hand-back is no jump.
    chase.Follow(kAt, kHeading, 0);
    // Twice the duration must give the same eye as the duration itself: past its end the shot
    // stays put and does not swing on.
    for (float t : {shot.duration, shot.duration * 2}) {
        shot.EyeAt(t, kAt, kHeading, end, eye, rot);
        ExpectNear(eye, chase.eyePosition(), "end eye at t=" + std::to_string(t));
        // Compares where +z ends up instead of the quaternions, since q and -q are the same
        // rotation but differ number by number.
        ExpectNear(rot * Vector3(0, 0, 1), chase.eyeRotation() * Vector3(0, 0, 1),
                   "end look at t=" + std::to_string(t));
    }
}

// Hitching starts a shot: it swings round the rig, never through the trailer, and ends behind it
// where the chase camera has pulled back to.
TEST(CutSceneShot, WithATrailerHitchedItEndsOnTheChaseSpotBehindTheRig) {
    const FramedBox tractor{kAt, kHeading, {-1.2f, 0.1f, -3.5f}, {1.2f, 2.9f, 3.5f}};
    // The trailer's origin is 5.6 m behind the tractor's and its box reaches 4 m further back, so
    // its rear is 9.6 m behind kAt. That is the distance the chase spot has to exceed below.
    const FramedBox trailer{kAt + kHeading * Vector3(0, 0, -5.6f), kHeading, {-1.2f, -0.1f, -4.f}, {1.2f, 4.f, 4.f}};
    Camera chase;
    chase.view = CameraView::Chase;
    // Ten seconds of frames let the eased chase spot settle behind the trailer. EndOfShot has to
    // be read after this, or the shot would aim for a spot the camera has yet to leave.
    for (int i = 0; i < 600; ++i) chase.Follow(kAt, kHeading, 1.f / 60.f, &tractor, std::span(&trailer, 1));
    const ChaseSpot end = CutSceneCamera::EndOfShot(&chase);
    EXPECT_GT(end.distance, 9.6f) << "behind the trailer's rear";

    CutSceneCamera shot;
    Vector3 eye;
    Quaternion rot;
    for (int i = 0; i <= 100; ++i) {
        shot.EyeAt(shot.duration * static_cast<float>(i) / 100.f, kAt, kHeading, end, eye, rot);
        // Undoing the trailer's position and rotation puts the eye in the box's own axes, where
        // being inside means lying between min and max on all three. The box is grown by 0.3 m, so
        // x from -1.5 to 1.5 counts as inside, and a near miss fails too.
        const Vector3 local = glm::inverse(trailer.rotation) * (eye - trailer.position);
        EXPECT_FALSE(glm::all(glm::greaterThan(local, trailer.min - 0.3f)) &&
                     glm::all(glm::lessThan(local, trailer.max + 0.3f)))
            << "inside the trailer at " << i << "%";
    }
    shot.EyeAt(shot.duration, kAt, kHeading, end, eye, rot);
    ExpectNear(eye, chase.eyePosition(), "end eye");
    ExpectNear(rot * Vector3(0, 0, 1), chase.eyeRotation() * Vector3(0, 0, 1), "end look");
}

TEST(CutSceneShot, AlwaysLooksAtTheVehicle) {
    CutSceneCamera shot;
    for (float share : {0.f, 0.2f, 0.5f, 0.8f, 1.f}) {
        Vector3 eye;
        Quaternion rot;
        shot.EyeAt(shot.duration * share, kAt, kHeading, ChaseSpot{}, eye, rot);
        // The aim point is 1.2 m above the vehicle's origin, not the origin itself. A dot product
        // above 0.9999 allows an error of about 0.8 degrees.
        const Vector3 toVehicle = glm::normalize(kAt + Vector3(0, 1.2f, 0) - eye);
        EXPECT_GT(glm::dot(rot * Vector3(0, 0, 1), toVehicle), 0.9999f) << share;
        EXPECT_GT((rot * Vector3(0, 1, 0)).y, 0.f) << "upright at " << share;
    }
}

TEST(CutSceneShot, ACockpitViewGetsTheDefaultChaseSpotAsTheEnd) {
    Camera cockpit;
    cockpit.view = CameraView::Cockpit;
    // A distance that must not leak through: the end is compared with a fresh Camera, so the
    // cockpit camera's own 20 has to be ignored.
    cockpit.chaseDistance = 20;
    const ChaseSpot end = CutSceneCamera::EndOfShot(&cockpit);
    EXPECT_EQ(end.distance, Camera{}.chaseDistance);
    EXPECT_EQ(end.height, Camera{}.chaseHeight);
}

// A vehicle, the player's chase camera and a level whose cut-scene object starts switched off.
class CutSceneTest : public ::testing::Test {
protected:
    CutSceneTest() {
        Log::SetStderrEnabled(false);
        GameObject* vehicle = CreateGameObject("Vehicle");
        vehicle->tag = "Player";
        camera = CreateGameObject("Main Camera")->AddComponent<Camera>();
        camera->view = CameraView::Chase;
        level = CreateGameObject("Level");
        cutScene = CreateGameObject("CutScene", level->transform());
        // Switched off before the shot is added, so the component joins an object that is already
        // inactive and no test starts with a shot running.
        cutScene->SetActive(false);
        shot = cutScene->AddComponent<CutSceneCamera>();
    }
    ~CutSceneTest() override { engine.DestroyAll(); }
    // Runs whole frames of 1/60 s, rounded to the nearest: 0.5 s is 30 frames. Rounding keeps a
    // product just under a whole number from losing a frame.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(std::lround(s * 60)); ++i) engine.Frame(1.0 / 60.0);
    }

    Engine engine;
    Camera* camera = nullptr;
    GameObject* level = nullptr;
    GameObject* cutScene = nullptr;
    CutSceneCamera* shot = nullptr;
};

TEST_F(CutSceneTest, PlaysForItsDurationOnceActiveInTheHierarchyAndLeavesItsObjectOn) {
    Seconds(1);
    EXPECT_FALSE(shot->playing()) << "not before anything switches it on";
    // The level goes off first, so the cut scene is on by itself but not in the hierarchy. The
    // half second spent like that must not count: if it did, the shot would be over by the check
    // at duration - 0.1 s.
    level->SetActive(false);
    cutScene->SetActive(true);
    Seconds(0.5f);
    EXPECT_FALSE(shot->playing()) << "on, but under a level that is off";
    level->SetActive(true);
    EXPECT_TRUE(shot->playing());
    // This and the 0.2 s below bracket the end of the shot, at about 0.1 s before and 0.1 s after
    // its duration.
    Seconds(shot->duration - 0.1f);
    EXPECT_TRUE(shot->playing());
    Seconds(0.2f);
    EXPECT_FALSE(shot->playing()) << "the view is the player's again";
    EXPECT_TRUE(cutScene->activeSelf()) << "the object stays as the mission left it";
    EXPECT_EQ(camera->view, CameraView::Chase);
}

TEST_F(CutSceneTest, PlaysAgainWhenSwitchedOffAndOn) {
    cutScene->SetActive(true);
    Seconds(shot->duration + 0.5f);
    ASSERT_FALSE(shot->playing());
    cutScene->SetActive(false);
    Seconds(0.5f);
    cutScene->SetActive(true);
    EXPECT_TRUE(shot->playing());
    // Exactly zero, since no frame has run since the switch; time left over from the first showing
    // would appear here.
    EXPECT_EQ(shot->elapsed(), 0.f) << "from the start";
    Seconds(1);
    // The tolerance is a little over one frame (1/60 s is about 0.017).
    EXPECT_NEAR(shot->elapsed(), 1.f, 0.02f);
    cutScene->SetActive(false);
    EXPECT_FALSE(shot->playing()) << "switched off mid-shot, it lets go of the view";
}

TEST_F(CutSceneTest, RunsOnGameTimeSoAPauseHoldsIt) {
    cutScene->SetActive(true);
    Seconds(1);
    const float at = shot->elapsed();
    Time::SetTimeScale(0);
    Seconds(shot->duration * 2);
    EXPECT_TRUE(shot->playing());
    // Exact equality: at time scale 0 the frames still run, but not even a rounding error may be
    // added.
    EXPECT_EQ(shot->elapsed(), at);
    // Time has to flow again for the shot to end; a full duration on top of the second already
    // played takes it past its end.
    Time::SetTimeScale(1);
    Seconds(shot->duration);
    EXPECT_FALSE(shot->playing());
}

TEST_F(CutSceneTest, TheCameraButtonEndsTheShotBeforeItSwitchesViews) {
    cutScene->SetActive(true);
    Seconds(0.5f);
    // No frame runs between the calls and the checks, so SwitchView itself has to end the shot,
    // not some later update.
    camera->SwitchView();
    EXPECT_FALSE(shot->playing());
    EXPECT_EQ(camera->view, CameraView::Chase) << "the first press only gives the view back";
    camera->SwitchView();
    EXPECT_EQ(camera->view, CameraView::Cockpit);
}

}  // namespace
