/*
 * Couples a truck to a semi-trailer with a six-axis joint and checks that the hitch holds, both
 * parked and through a right-angle bend. The fixture builds the pair, and its two helpers turn the
 * poses into one stretch distance and three bend angles. The driving test samples both after each
 * frame and keeps the worst values, so a brief excursion still fails it.
 */
#include "driving_fixture.h"

#include "platform/physics/six_dof_joint.h"

#include <algorithm>
#include <cmath>

using namespace wt;
using namespace wt::test;

namespace {

// An eight-tonne truck with a six-tonne semi-trailer on a hitch like the
// trailer levels': linear axes locked, X +-10, Y 35, Z 5 degrees.
class Towing : public DrivingTest {
protected:
    Towing() {
        Ground(600);
        truck = Truck(8000, {0, 0.32f, 0});
        trailer = Trailer(6000, {0, 0.32f, -5.6f});
        hitch = truck->gameObject()->AddComponent<SixDofJoint>();
        // Given in the truck's space: with both bodies unturned it lies at z -2.2, which is 3.4
        // ahead of the trailer's origin at -5.6.
        hitch->anchor = {0, 1.5f, -2.2f};  // over the rear axles; the trailer's nose rests on it
        hitch->connectedBody = trailer->gameObject()->GetComponent<Rigidbody>();
        hitch->xMotion = hitch->yMotion = hitch->zMotion = JointMotion::Locked;
        hitch->angularXMotion = hitch->angularYMotion = hitch->angularZMotion = JointMotion::Limited;
        hitch->lowAngularXLimit = {-10, 0, 0};
        hitch->highAngularXLimit = {10, 0, 0};
        hitch->angularYLimit = {35, 0, 0};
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
        // Holds the speed near 25 km/h by throttle alone: 0.7 below it, coasting above.
        truck->throttleInput = truck->speedKmh() < 25 ? 0.7f : 0.f;
        if (f == 240) truck->steerInput = steer;
        // The flag latches, so the wheel is straightened once and the remaining frames let the
        // trailer swing back in line.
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
    EXPECT_LT(worstBend.y, 35.f + 1);
    EXPECT_LT(worstBend.z, 5.f + 1);
    // Without a lower bound the limit checks above would also pass for a trailer that hardly bent.
    EXPECT_GT(worstBend.y, 15.f) << "the trailer did swing in the bend";
    // Straight behind the truck again, heading the new way, upright.
    EXPECT_NEAR(Heading(*trailer->transform()), Heading(*truck->transform()), 2.f);
    EXPECT_GT(trailer->transform()->up().y, 0.99f);
    EXPECT_GT(truck->transform()->up().y, 0.99f);
}

INSTANTIATE_TEST_SUITE_P(Steering, TowingRound, ::testing::Values(0.6f, 1.f));

}  // namespace
