#include "driving_fixture.h"

#include "platform/physics/six_dof_joint.h"

#include <algorithm>
#include <cmath>

using namespace wt;
using namespace wt::test;

namespace {

// An eight-tonne truck with a six-tonne semi-trailer on a hitch like the
// trailer levels': linear axes locked, X +-10, Y 85 (easing into its stop), Z 5 degrees.
class Towing : public DrivingTest {
protected:
    Towing() {
        Ground(600);
        Hitched();
    }

    void Hitched() {
        truck = Truck(8000, {0, 0.32f, 0});
        trailer = Trailer(6000, {0, 0.32f, -5.6f});
        hitch = truck->gameObject()->AddComponent<SixDofJoint>();
        hitch->anchor = {0, 1.5f, -2.2f};  // over the rear axles; the trailer's nose rests on it
        hitch->connectedBody = trailer->gameObject()->GetComponent<Rigidbody>();
        hitch->xMotion = hitch->yMotion = hitch->zMotion = JointMotion::Locked;
        hitch->angularXMotion = hitch->angularYMotion = hitch->angularZMotion = JointMotion::Limited;
        hitch->lowAngularXLimit = {-10, 0, 0};
        hitch->highAngularXLimit = {10, 0, 0};
        hitch->angularYLimit = {85, 0, 10};
        hitch->angularZLimit = {5, 0, 0};
    }

    float Gap() const {
        // Both anchors are taken to world space; with the linear axes locked they should coincide,
        // so the distance is how far the joint has given way.
        return glm::length(truck->transform()->TransformPoint(hitch->anchor) -
                           trailer->transform()->TransformPoint(hitch->connectedAnchor));
    }

    // The trailer's turn against the truck about the hitch's axes, in degrees.
    Vector3 Bend() const {
        // Taking out the truck's rotation leaves only the bend: a truck turned 90 degrees with its
        // trailer at 60 gives a Y of -30.
        const Quaternion rel = glm::inverse(truck->transform()->rotation()) * trailer->transform()->rotation();
        const Vector3 f = rel * Vector3(0, 0, 1), up = rel * Vector3(0, 1, 0);
        // Rounding can push a component just past 1, where asin would return NaN, hence the
        // clamps.
        return {glm::degrees(std::asin(std::clamp(f.y, -1.f, 1.f))), glm::degrees(std::atan2(f.x, f.z)),
                glm::degrees(std::asin(std::clamp(up.x, -1.f, 1.f)))};
    }

    VehicleController* truck = nullptr;
    TrailerWheels* trailer = nullptr;
    SixDofJoint* hitch = nullptr;
};

TEST_F(Towing, TrailerStandsOnItsWheelsAndTheHitch) {
    Seconds(2);
    ASSERT_TRUE(hitch->IsConnected());
    EXPECT_TRUE(trailer->IsSimulated());
    for (size_t w = 0; w < trailer->wheels.size(); ++w) EXPECT_TRUE(trailer->IsGrounded(w)) << w;
    EXPECT_LT(Gap(), 0.005f);
    EXPECT_LT(std::fabs(Bend().x), 1.f);
    const Vector3 at = trailer->transform()->position();
    Seconds(3);
    EXPECT_LT(glm::length(trailer->transform()->position() - at), 0.01f) << "parked, nothing creeps";
}

// From 25 km/h on the truck's brakes (64 kN): with the trailer's 30 kN on top the 14 t pair
// stops well short of where the truck's brakes alone stop it.
TEST_F(Towing, TheTrailerBrakesWithTheTruck) {
    struct Case {
        const char* what;
        float trailerBrakes;
        float stopsBetween, andAtMost;  // metres from where the brakes went on
    } cases[] = {{"trailer brakes", 30000, 2.8f, 3.7f}, {"trailer brakes off", 0, 4.2f, 5.5f}};
    for (const Case& c : cases) {
        if (c.trailerBrakes == 0) {  // a fresh pair on the start line
            Destroy(truck->gameObject());
            Destroy(trailer->gameObject());
            Frames();
            Hitched();
        }
        trailer->maxBrakeForce = c.trailerBrakes;
        Seconds(1);
        truck->throttleInput = 1;
        for (int i = 0; i < 60 * 30 && truck->speedKmh() < 25; ++i) Frames();
        ASSERT_GE(truck->speedKmh(), 25.f) << c.what;
        const float from = truck->transform()->position().z;
        truck->throttleInput = 0;
        truck->brakeInput = 1;
        Seconds(4);
        ASSERT_NEAR(truck->speedKmh(), 0, 0.1f) << c.what;
        const float stopped = truck->transform()->position().z - from;
        EXPECT_GT(stopped, c.stopsBetween) << c.what;
        EXPECT_LT(stopped, c.andAtMost) << c.what;
    }
}

// Let go of, the trailer rolls freely while the truck it left stands on its brakes.
TEST_F(Towing, ALetGoTrailerNoLongerBrakesWithTheTruck) {
    // Wheels under its nose too, so that it stands on its own once let go.
    for (float x : {-1.05f, 1.05f}) trailer->wheels.push_back(Wheel({x, 0.4f, 2.4f}, 0.5f, 0.35f));
    truck->brakeInput = 1;
    Seconds(2);
    ASSERT_TRUE(hitch->IsConnected());
    Destroy(hitch);
    Frames();
    // Pushed back, away from the truck.
    Rigidbody* body = trailer->gameObject()->GetComponent<Rigidbody>();
    body->SetVelocity(-3.f * trailer->transform()->forward());
    const float from = trailer->transform()->position().z;
    Seconds(1);
    EXPECT_EQ(truck->brakeInput, 1.f);
    EXPECT_LT(trailer->speedKmh(), -1.5f * 3.6f) << "still rolling";
    EXPECT_LT(trailer->transform()->position().z - from, -2.f);
}

// At a moderate, steady speed, steered by this much into a right-angle bend.
class TowingRound : public Towing, public ::testing::WithParamInterface<float> {};

TEST_P(TowingRound, TrailerStaysHitchedAndFollows) {
    const float steer = GetParam();
    Seconds(1);
    ASSERT_TRUE(hitch->IsConnected());
    float worstGap = 0;
    Vector3 worstBend{0.f};
    bool turned = false;
    for (int f = 0; f < 60 * 20; ++f) {
        truck->throttleInput = truck->speedKmh() < 25 ? 0.7f : 0.f;
        if (f == 240) truck->steerInput = steer;
        if (!turned && Heading(*truck->transform()) > 89) {
            truck->steerInput = 0;
            turned = true;
        }
        Frames();
        ASSERT_TRUE(hitch->IsConnected()) << "frame " << f;
        worstGap = std::max(worstGap, Gap());
        worstBend = glm::max(worstBend, glm::abs(Bend()));
    }
    EXPECT_TRUE(turned);
    EXPECT_GT(truck->speedKmh(), 20.f);
    EXPECT_LT(worstGap, 0.01f);
    EXPECT_LT(worstBend.x, 10.f + 1);
    EXPECT_LT(worstBend.y, 85.f + 3);  // the soft stop may give a little
    EXPECT_LT(worstBend.z, 5.f + 1);
    EXPECT_GT(worstBend.y, 15.f) << "the trailer did swing in the bend";
    // Straight behind the truck again, heading the new way, upright.
    EXPECT_NEAR(Heading(*trailer->transform()), Heading(*truck->transform()), 2.f);
    EXPECT_GT(trailer->transform()->up().y, 0.99f);
    EXPECT_GT(truck->transform()->up().y, 0.99f);
}

INSTANTIATE_TEST_SUITE_P(Steering, TowingRound, ::testing::Values(0.6f, 1.f));

}  // namespace
