/*
 * Tests six-axis joints between rigid bodies, and the query that lists which bodies such joints
 * hold together. The fixture sets up a truck and a trailer; a test adds a joint, usually through
 * Hitch, and runs a step, because the joint enters the physics world during a step and not when
 * its fields are set. Forces are then applied before each step, and the gap between the two hitch
 * points or the yaw between the bodies shows whether the joint holds.
 */
#include "physics_fixture.h"

#include "platform/core/jointed_bodies.h"
#include "platform/core/transform.h"
#include "platform/physics/six_dof_joint.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

using namespace wt;
using namespace wt::test;

namespace {

// Both boxes are 3 long on z, so the truck covers -1.5 to 1.5 and the trailer -5.5 to -2.5. The
// hitch at z = -2 lies in the middle of the 1 m gap, and the boxes do not touch while they are in
// line.
class JointTest : public PhysicsTest {
protected:
    // A truck and a trailer side by side along z, no gravity, the hitch
    // halfway between them.
    JointTest() {
        truck = Box("Truck", {0, 0, 0}, {2, 1, 3}, Body::Dynamic);
        trailer = Box("Trailer", {0, 0, -4}, {2, 1, 3}, Body::Dynamic);
        truckBody = truck->GetComponent<Rigidbody>();
        trailerBody = trailer->GetComponent<Rigidbody>();
        truckBody->useGravity = trailerBody->useGravity = false;
        truckBody->mass = 4;
    }

    // Locks the linear axes and leaves the angular ones and connectedAnchor at their defaults. The
    // caller must run a step before the joint holds, and may still change its fields until then.
    SixDofJoint* Hitch() {
        auto* j = truck->AddComponent<SixDofJoint>();
        j->anchor = {0, 0, -2};
        j->xMotion = j->yMotion = j->zMotion = JointMotion::Locked;
        j->connectedBody = trailerBody;
        return j;
    }

    // The same world point as HitchOnTruck while the joint holds, so the distance between the two
    // is the joint's error.
    Vector3 HitchOnTrailer() const { return trailer->transform()->TransformPoint({0, 0, 2}); }
    Vector3 HitchOnTruck() const { return truck->transform()->TransformPoint({0, 0, -2}); }

    // The trailer's turn about the truck's y axis, in degrees.
    float Yaw() const {
        // Taking out the truck's rotation first means that both bodies turning together counts as
        // no yaw.
        const Quaternion rel = glm::inverse(truck->transform()->rotation()) * trailer->transform()->rotation();
        const Vector3 f = rel * Vector3(0, 0, 1);
        // Straight ahead, f is (0, 0, 1) and gives 0; pointing along the truck's +X gives 90. The
        // result stays within -180 to 180.
        return glm::degrees(std::atan2(f.x, f.z));
    }

    GameObject* truck = nullptr;
    GameObject* trailer = nullptr;
    Rigidbody* truckBody = nullptr;
    Rigidbody* trailerBody = nullptr;
};

TEST_F(JointTest, LockedLinearAxesKeepTheAnchorsTogetherWhilePulled) {
    SixDofJoint* j = Hitch();
    Steps();
    ASSERT_TRUE(j->IsConnected());
    // Worked out from where the bodies are, so nothing jumps.
    EXPECT_NEAR(glm::length(j->connectedAnchor - Vector3(0, 0, 2)), 0, 1e-5f);
    float worst = 0;
    for (int i = 0; i < 150; ++i) {
        truckBody->AddForce({0, 0, 400});  // drive off
        truckBody->AddTorque({0, 30, 0});  // while turning
        Steps();
        // The largest gap over the run is kept, so a joint that slips and recovers still fails.
        worst = std::max(worst, glm::length(HitchOnTruck() - HitchOnTrailer()));
    }
    EXPECT_GT(trailer->transform()->position().z, 5.f);  // it was towed
    EXPECT_LT(worst, 0.02f);
}

struct LimitCase {
    const char* name;
    JointMotion motion;  // of angular y
    float limit;         // degrees
    // This upper bound comes before the lower one in each initializer: a limit of 20 must give a
    // peak between 18 and 22. The lower bound proves that the torque really drove the trailer to
    // its limit.
    float expectAtMost;  // yaw reached while forced
    float expectAtLeast;
};
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class AngularLimits : public JointTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(AngularLimits, HoldWhileForced) {
    const LimitCase& c = GetParam();
    SixDofJoint* j = Hitch();
    j->angularYMotion = c.motion;
    j->angularYLimit.limit = c.limit;
    Steps();
    float most = 0;
    for (int i = 0; i < 150; ++i) {
        trailerBody->AddTorque({0, 200, 0});
        Steps();
        most = std::max(most, std::fabs(Yaw()));
    }
    EXPECT_LE(most, c.expectAtMost);
    EXPECT_GE(most, c.expectAtLeast);
}

// A limit of 0 on a Free axis means no limit, so the yaw has to pass 90; its upper bound of 180 is
// simply the range of Yaw. Locked ignores its limit of 35 and stays within 1 degree.
INSTANTIATE_TEST_SUITE_P(All, AngularLimits,
                         ::testing::Values(LimitCase{"Limited", JointMotion::Limited, 20, 22, 18},
                                           // Left Free by the hitch code, the limit it was given still holds.
                                           LimitCase{"FreeWithALimitActsLimited", JointMotion::Free, 35, 37, 33},
                                           LimitCase{"FreeWithoutALimitTurns", JointMotion::Free, 0, 180, 90},
                                           LimitCase{"Locked", JointMotion::Locked, 35, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JointTest, DestroyingTheJointLetsTheBodiesPart) {
    SixDofJoint* j = Hitch();
    Steps();
    // The joint must be live first, or the bodies would part without Destroy having done anything.
    ASSERT_TRUE(j->IsConnected());
    Destroy(j);
    Steps();
    for (int i = 0; i < 50; ++i) {
        truckBody->AddForce({0, 0, 400});
        Steps();
    }
    EXPECT_GT(glm::length(HitchOnTruck() - HitchOnTrailer()), 2.f);
    EXPECT_NEAR(trailer->transform()->position().z, -4.f, 1e-3f);  // left behind
}

TEST_F(JointTest, ExplicitConnectedAnchorWinsOverAutoConfiguration) {
    // The hitch code: auto on first, anchors, then the trailer's own hitch point.
    trailer->transform()->SetPosition({0, 0, -4.5f});  // half a metre short
    auto* j = truck->AddComponent<SixDofJoint>();
    j->autoConfigureConnectedAnchor = true;
    j->anchor = {0, 0, -2};
    j->xMotion = j->yMotion = j->zMotion = JointMotion::Locked;
    j->connectedBody = trailerBody;
    // Automatic configuration would give (0, 0, 2.5), from the hitch at -2 to the trailer at -4.5.
    // Writing the anchor after switching it on must win, which leaves a gap of 0.5 for the joint
    // to close.
    j->connectedAnchor = {0, 0, 2};
    Steps(100);
    EXPECT_EQ(j->connectedAnchor, Vector3(0, 0, 2));
    EXPECT_LT(glm::length(HitchOnTruck() - HitchOnTrailer()), 0.01f);  // pulled together
}

TEST_F(JointTest, AutoConfiguredAnchorKeepsTheGap) {
    trailer->transform()->SetPosition({0, 0, -4.5f});
    SixDofJoint* j = Hitch();
    Steps(100);
    // The anchor is worked out from the current pose, -2 - (-4.5) = 2.5, so the points already
    // meet and the trailer is not pulled.
    EXPECT_NEAR(glm::length(j->connectedAnchor - Vector3(0, 0, 2.5f)), 0, 1e-4f);
    EXPECT_NEAR(trailer->transform()->position().z, -4.5f, 1e-3f);
}

TEST_F(JointTest, WaitsForItsConnectedBodyAndHoldsNothingWhenItGoes) {
    auto* j = truck->AddComponent<SixDofJoint>();
    Steps();
    EXPECT_TRUE(j->IsConnected());  // to the world
    j->connectedBody = trailerBody;
    trailer->SetActive(false);
    Steps();
    EXPECT_FALSE(j->IsConnected());
    trailer->SetActive(true);
    Steps();
    EXPECT_TRUE(j->IsConnected());
    // Losing the body is not the same as never having one: the joint lets go and does not fall
    // back to holding the truck to the world.
    Destroy(trailerBody);
    Steps(2);
    EXPECT_FALSE(j->IsConnected());
}

TEST_F(JointTest, WithNoConnectedBodyItHoldsToTheWorld) {
    auto* j = trailer->AddComponent<SixDofJoint>();
    j->anchor = {0, 0, 2};
    j->xMotion = j->yMotion = j->zMotion = JointMotion::Locked;
    trailerBody->useGravity = true;
    // The anchor (0, 0, 2) on a trailer at z = -4 fixes the world point (0, 0, -2).
    Steps(100);
    // Hangs from its front: the front point has not moved.
    EXPECT_LT(glm::length(trailer->transform()->TransformPoint({0, 0, 2}) - Vector3(0, 0, -2)), 0.02f);
    EXPECT_LT(trailer->transform()->position().y, -0.5f);
}

// Which bodies the joints hold to an object, as the chase camera asks.
class JointedTo : public JointTest {
protected:
    // Keeps the order in which the query returns the bodies, since the chain test depends on it.
    std::vector<std::string> NamesFrom(GameObject* go) const {
        std::vector<BodyBounds> out;
        JointedBodies::Current()->JointedTo(*go, out);
        std::vector<std::string> names;
        for (const BodyBounds& b : out) names.push_back(b.object ? b.object->name : "?");
        return names;
    }
    static void ExpectBox(const BodyBounds& b, Vector3 min, Vector3 max) {
        // Bullet pads every shape by its collision margin, a few centimetres.
        EXPECT_NEAR(glm::length(b.min - min), 0.f, 0.15f) << b.min.x << " " << b.min.y << " " << b.min.z;
        EXPECT_NEAR(glm::length(b.max - max), 0.f, 0.15f) << b.max.x << " " << b.max.y << " " << b.max.z;
    }
    using Names = std::vector<std::string>;
};

TEST_F(JointedTo, TheHitchedBodyEitherWayRoundWithItsBoxInItsOwnAxes) {
    ASSERT_NE(JointedBodies::Current(), nullptr) << "the physics system answers";
    Steps();
    EXPECT_EQ(NamesFrom(truck), Names{}) << "nothing hitched yet";
    SixDofJoint* j = Hitch();
    EXPECT_EQ(NamesFrom(truck), Names{}) << "not before the joint is in the world";
    // The turn and the shifted centre of mass tell the frames apart. A box along world axes would
    // reach about 1.62 on x (cos 30 + 1.5 sin 30) instead of 1, and one about the centre of mass
    // would run from -2.5 to 0.5 on z.
    trailer->transform()->SetRotation(glm::angleAxis(glm::radians(30.f), Vector3(0, 1, 0)));
    trailerBody->centerOfMass = {0, 0, 1};
    Steps();
    ASSERT_TRUE(j->IsConnected());
    EXPECT_EQ(NamesFrom(truck), Names{"Trailer"});
    EXPECT_EQ(NamesFrom(trailer), Names{"Truck"}) << "the body named by the joint is held too";
    // The cab has no body of its own, so both queries must climb to the truck's.
    GameObject* cab = CreateGameObject("Cab", truck->transform());
    EXPECT_EQ(NamesFrom(cab), Names{"Trailer"}) << "asked from a part of the truck";

    std::vector<BodyBounds> out;
    JointedBodies::Current()->JointedTo(*truck, out);
    ASSERT_EQ(out.size(), 1u);
    // Turned and with its centre of mass moved, the box is still the collider's, about the object's origin.
    ExpectBox(out[0], {-1, -0.5f, -1.5f}, {1, 0.5f, 1.5f});
    BodyBounds own;
    ASSERT_TRUE(JointedBodies::Current()->BoundsOf(*cab, own));
    EXPECT_EQ(own.object, truck);
    ExpectBox(own, {-1, -0.5f, -1.5f}, {1, 0.5f, 1.5f});

    Destroy(j);
    Steps();
    EXPECT_EQ(NamesFrom(truck), Names{}) << "released";
}

TEST_F(JointedTo, AChainOfTrailersNearestFirstAndNotTheWorld) {
    GameObject* second = Box("Second", {0, 0, -8}, {2, 1, 3}, Body::Dynamic);
    second->GetComponent<Rigidbody>()->useGravity = false;
    auto* coupling = trailer->AddComponent<SixDofJoint>();
    coupling->anchor = {0, 0, -2};
    coupling->connectedBody = second->GetComponent<Rigidbody>();
    truck->AddComponent<SixDofJoint>();  // a joint holding the truck to the world joins no body
    Steps();
    EXPECT_EQ(NamesFrom(truck), Names{}) << "the trailers are coupled to each other, not to the truck";
    Hitch();
    Steps();
    EXPECT_EQ(NamesFrom(truck), (Names{"Trailer", "Second"}));
    // Asked from the far end, the search follows each joint from its connected body back to its
    // owner.
    EXPECT_EQ(NamesFrom(second), (Names{"Trailer", "Truck"}));
    trailer->SetActive(false);
    Steps();
    EXPECT_EQ(NamesFrom(truck), Names{}) << "the middle body gone, its joints hold nothing";
}

TEST_F(JointedTo, ABodyWithoutSolidCollidersHasNoBox) {
    GameObject* ghost = CreateGameObject("Ghost");
    AddBody(ghost, Body::Dynamic)->useGravity = false;
    auto* j = truck->AddComponent<SixDofJoint>();
    j->connectedBody = ghost->GetComponent<Rigidbody>();
    Steps();
    // The joint does connect; the ghost is left out of the list because it has no collider to take
    // a box from.
    ASSERT_TRUE(j->IsConnected());
    EXPECT_EQ(NamesFrom(truck), Names{}) << "nothing to frame";
    BodyBounds b;
    EXPECT_FALSE(JointedBodies::Current()->BoundsOf(*ghost, b));
    EXPECT_FALSE(JointedBodies::Current()->BoundsOf(*CreateGameObject("Loose"), b)) << "no body at all";
}

}  // namespace
