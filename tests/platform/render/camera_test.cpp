/*
 * Drives a Camera through Follow, frame by frame, and checks the eye position and rotation that
 * come out. The early tests cover the chase, cockpit and fixed views with a lone vehicle; the
 * later ones add a trailer box, which pushes the chase eye back and up. Follow keeps state between
 * calls, so a first call with zero time shows where the eye is placed, while repeated calls of
 * 1/60 s show how it eases. Headings are turns about +y, with zero facing +z.
 */
#include <gtest/gtest.h>

#include "platform/render/camera.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vector_relational.hpp>

#include <algorithm>
#include <cmath>
#include <span>
#include <tuple>

using namespace wt;

namespace {

// A positive angle turns +z towards +x, so Yaw(90) heads along +x.
Quaternion Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), Vector3(0, 1, 0)); }

// Compares by distance, within 1 mm, and prints the actual point so a failure shows where the eye
// went.
void ExpectNear(Vector3 a, Vector3 b, const char* what) {
    EXPECT_NEAR(glm::length(a - b), 0.f, 1e-3f) << what << ": (" << a.x << ", " << a.y << ", " << a.z << ")";
}

TEST(Camera, ChaseSitsBehindAndAboveTheHeading) {
    Camera cam;
    cam.view = CameraView::Chase;
    cam.chaseDistance = 9;
    cam.chaseHeight = 3;
    // The first Follow puts the eye on its spot even with no time passed: x = 10 - 9 = 1 and y =
    // 3.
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
    // Nose tilted by 20 degrees about the x axis with the heading unchanged; the eye may depend on
    // the heading alone.
    pitched.Follow({0, 0, 0}, glm::angleAxis(glm::radians(20.f), Vector3(1, 0, 0)), 0);
    ExpectNear(pitched.eyePosition(), level.eyePosition(), "same eye nose up");
}

TEST(Camera, ChaseEasesAfterItsTargetAndSettlesOnIt) {
    Camera cam;
    cam.view = CameraView::Chase;
    cam.Follow({0, 0, 0}, Yaw(0), 0);
    const Vector3 start = cam.eyePosition();
    // The target leaps 10 m within one frame, and the eye must cover between 0.5 and 5 m of that.
    cam.Follow({0, 0, 10}, Yaw(0), 1.f / 60.f);
    const float moved = glm::length(cam.eyePosition() - start);
    EXPECT_GT(moved, 0.5f);
    EXPECT_LT(moved, 5.f) << "it follows, not jumps";
    // Ten seconds of frames, enough for the easing to end within ExpectNear's 1 mm.
    for (int i = 0; i < 600; ++i) cam.Follow({0, 0, 10}, Yaw(0), 1.f / 60.f);
    ExpectNear(cam.eyePosition(), start + Vector3(0, 0, 10), "settled behind the new place");
}

TEST(Camera, CockpitIsTheDriversEye) {
    Camera cam;
    cam.view = CameraView::Cockpit;
    cam.cockpitOffset = {0.5f, 1.7f, 0.6f};
    cam.Follow({10, 0, 0}, Yaw(90), 1.f / 60.f);
    // Turned by 90 degrees, the offset's z becomes +x and its x becomes -z: 10 + 0.6 = 10.6 and
    // -0.5.
    ExpectNear(cam.eyePosition(), {10.6f, 1.7f, -0.5f}, "the seat turned with the vehicle");
    ExpectNear(cam.eyeRotation() * Vector3(0, 0, 1), {1, 0, 0}, "looking where the vehicle heads");
}

// The eye moves to the cab of a body longer or taller than the offset allows for, and no further.
TEST(Camera, TheCockpitEyeSitsInTheCabOfALongOrTallBody) {
    // The expected eyes fit the larger of the offset and a point 0.8 m under the roof and 1.2 m
    // behind the front. For the bus that is 3 - 0.8 = 2.2 and 5.75 - 1.2 = 4.55; for the car, 0.7
    // and 0.3 lie below the offset's 1.7 and 0.6, so the offset stands.
    const struct {
        const char* name;
        Vector3 min, max;
        Vector3 eye;
    } bodies[] = {
        {"a car: the offset as it is", {-0.9f, 0.2f, -2.f}, {0.9f, 1.5f, 1.5f}, {0.f, 1.7f, 0.6f}},
        {"a bus: forward and up", {-1.25f, 0.4f, -5.75f}, {1.25f, 3.f, 5.75f}, {0.f, 2.2f, 4.55f}},
    };
    for (const auto& b : bodies) {
        SCOPED_TRACE(b.name);
        Camera cam;
        cam.view = CameraView::Cockpit;
        const FramedBox own{{10, 0, 0}, Yaw(90), b.min, b.max};
        cam.Follow({10, 0, 0}, Yaw(90), 1.f / 60.f, &own);
        ExpectNear(cam.eyePosition(), Vector3(10, 0, 0) + Yaw(90) * b.eye, "in the target's frame");
    }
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

// A rig as the level's trailer levels build it: a tractor unit 7 m long at the origin heading +z, and
// an 8 m box trailer hitched 2.2 m behind the tractor's middle, swung `yaw` degrees round the hitch.
struct Rig {
    FramedBox tractor{{0, 0, 0}, IdentityRotation(), {-1.2f, 0.1f, -3.5f}, {1.2f, 2.9f, 3.5f}};
    FramedBox trailer;
    explicit Rig(float yaw = 0) {
        const Vector3 hitch(0, 1.4f, -2.2f);
        trailer.rotation = Yaw(yaw);
        // The offset from the hitch is rotated too, so the trailer swings about the hitch and not
        // about its own middle. Unswung, its middle lies at z = -2.2 - 3.4 = -5.6, its rear at
        // -9.6 and its roof at y = 4.
        trailer.position = hitch + trailer.rotation * Vector3(0, -1.4f, -3.4f);
        trailer.min = {-1.2f, -0.1f, -4.f};
        trailer.max = {1.2f, 4.f, 4.f};
    }
};

// Bits 0, 1 and 2 of i choose max over min for x, y and z, so 0 to 7 visit all eight corners; 5 is
// max x, min y, max z.
Vector3 Corner(const FramedBox& b, int i) {
    return b.position +
           b.rotation * Vector3(i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y, i & 4 ? b.max.z : b.min.z);
}

// Continues from the camera's present state, so one frame at a time gives the easing and the
// default 600 frames its end. The span views the rig's own trailer, with length zero when it is
// not hitched.
void Settle(Camera& cam, const Rig& rig, bool hitched, int frames = 600) {
    const std::span<const FramedBox> jointed(&rig.trailer, hitched ? 1 : 0);
    for (int i = 0; i < frames; ++i) cam.Follow({0, 0, 0}, Yaw(0), 1.f / 60.f, &rig.tractor, jointed);
}

TEST(Camera, ChaseWithNothingJointedIsThePlainChaseSpot) {
    Camera plain, given;
    plain.view = given.view = CameraView::Chase;
    plain.Follow({0, 0, 0}, Yaw(0), 0);
    const Rig rig;
    Settle(given, rig, false);
    ExpectNear(given.eyePosition(), plain.eyePosition(), "the vehicle's own box changes nothing");
    ExpectNear(given.eyePosition(), {0, plain.chaseHeight, -plain.chaseDistance}, "9 m behind, 3.5 m up");
    ExpectNear(given.eyeRotation() * Vector3(0, 0, 1), plain.eyeRotation() * Vector3(0, 0, 1), "looking as before");
    // Exact equality: with nothing jointed the spot must be the configured one, not a value eased
    // close to it.
    EXPECT_EQ(given.chaseSpot().distance, plain.chaseDistance);
    EXPECT_EQ(given.chaseSpot().height, plain.chaseHeight);
}

// The parameter is the trailer's yaw in degrees.
class RigFraming : public ::testing::TestWithParam<float> {};

// Straight behind, and swung round as in a turn.
TEST_P(RigFraming, TheChaseEyeIsBehindAndAboveAJointedTrailerAndSeesTheWholeRig) {
    const Rig rig(GetParam());
    Camera cam;
    cam.view = CameraView::Chase;
    Settle(cam, rig, true);
    const Vector3 eye = cam.eyePosition();
    for (int i = 0; i < 8; ++i) {
        // The rig heads along +z, so behind means a smaller z. Unswung, the eye must be beyond z =
        // -10.6 and above y = 4.4.
        const Vector3 c = Corner(rig.trailer, i);
        EXPECT_LT(eye.z, c.z - 1.f) << "behind the trailer's rear, corner " << i;
        EXPECT_GT(eye.y, c.y + 0.4f) << "above its roof, corner " << i;
    }
    // In the trailer's own frame its box is aligned with the axes even when swung, so a plain min
    // and max test works. The eye is inside only if all three axes are within bounds.
    const Vector3 inTrailer = glm::inverse(rig.trailer.rotation) * (eye - rig.trailer.position);
    EXPECT_FALSE(glm::all(glm::greaterThan(inTrailer, rig.trailer.min)) &&
                 glm::all(glm::lessThan(inTrailer, rig.trailer.max)))
        << "outside the trailer";
    // Every corner of both bodies within the picture's vertical half angle of the line of sight.
    const Vector3 forward = cam.eyeRotation() * Vector3(0, 0, 1);
    for (const FramedBox* b : {&rig.tractor, &rig.trailer})
        for (int i = 0; i < 8; ++i) {
            // The angle is measured in all directions, so corners off to the side are held to the
            // vertical half angle as well.
            const float off = glm::degrees(std::acos(glm::dot(forward, glm::normalize(Corner(*b, i) - eye))));
            EXPECT_LT(off, cam.fieldOfView / 2) << (b == &rig.tractor ? "tractor" : "trailer") << " corner " << i;
        }
    // Within about 26 degrees of the heading, so a swung trailer may not turn the view far aside.
    EXPECT_GT(forward.z, 0.9f) << "still looking along the heading";
}

INSTANTIATE_TEST_SUITE_P(Swing, RigFraming, ::testing::Values(0.f, 35.f, -60.f));

TEST(Camera, HitchingAndReleasingEaseTheChaseEyeWithoutAJump) {
    const Rig rig;
    Camera cam;
    cam.view = CameraView::Chase;
    Settle(cam, rig, false);
    const Vector3 plain = cam.eyePosition();
    Camera framed;
    framed.view = CameraView::Chase;
    Settle(framed, rig, true);
    const Vector3 behindRig = framed.eyePosition();
    // Makes sure the two spots are far enough apart for a jump to break the 0.25 m limit per
    // frame.
    ASSERT_GT(glm::length(behindRig - plain), 5.f);

    // Hitched: each frame moves the eye a little; it gets there in the end.
    for (auto [hitched, from, to] : {std::tuple{true, plain, behindRig}, std::tuple{false, behindRig, plain}}) {
        // The camera carries over between the two rows: releasing starts where hitching settled,
        // so their order matters.
        Vector3 last = cam.eyePosition();
        float worstStep = 0;
        // Half a second of frames; the eye must have left its old spot by then without having
        // reached the new one.
        for (int i = 0; i < 30; ++i) {
            Settle(cam, rig, hitched, 1);
            worstStep = std::max(worstStep, glm::length(cam.eyePosition() - last));
            last = cam.eyePosition();
        }
        EXPECT_LT(worstStep, 0.25f) << (hitched ? "hitching" : "releasing") << ": no jump";
        EXPECT_GT(glm::length(last - from), 0.5f) << "under way after half a second";
        EXPECT_GT(glm::length(last - to), 1.f) << "but not there yet";
        Settle(cam, rig, hitched);
        ExpectNear(cam.eyePosition(), to, hitched ? "settled behind the rig" : "back on the plain spot");
    }
}

TEST(Camera, TheCockpitStaysTheDriversEyeWithATrailerButKeepsAChaseSpotBehindIt) {
    const Rig rig;
    Camera cam;
    cam.view = CameraView::Cockpit;
    Settle(cam, rig, true);
    // The tractor's roof at 2.9 less 0.8 gives 2.1, and its front at 3.5 less 1.2 gives 2.3.
    ExpectNear(cam.eyePosition(), {0.f, 2.1f, 2.3f}, "the driver's seat, in the tractor's cab");
    ExpectNear(cam.eyeRotation() * Vector3(0, 0, 1), {0, 0, 1}, "looking ahead");
    // For a cut scene to end on: behind the trailer's rear.
    EXPECT_GT(cam.chaseSpot().distance, 9.6f + 1.f);
    // The chase spot takes in the trailer even while the cockpit view is active; 9.6 and 4 are the
    // unswung trailer's rear and roof.
    EXPECT_GT(cam.chaseSpot().height, 4.f);
}

}  // namespace
