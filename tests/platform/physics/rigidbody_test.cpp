/*
 * Runs small scenes for a fixed number of steps and checks where rigid bodies end up, how fast
 * they move and which body a collider belongs to. A step is 0.02 s, so 100 steps give a falling
 * box 2 s to land and settle. A resting height is the top of what lies below plus half the box's
 * own height, with 3 cm of tolerance. Changes to transforms, bodies and parents are made between
 * steps, and the steps that follow must show their effect.
 */
#include "physics_fixture.h"

#include <algorithm>
#include <cmath>
#include <ostream>

using namespace wt;
using namespace wt::test;

namespace {

class RigidbodyTest : public PhysicsTest {};

TEST_F(RigidbodyTest, BoxFallsAndRestsOnAStaticBoxWithoutJitter) {
    Ground();
    GameObject* crate = Box("Crate", {0, 3, 0}, {1, 1, 1}, Body::Dynamic);
    Steps(100);  // 2 s: lands and settles
    const float restY = crate->transform()->position().y;
    EXPECT_NEAR(restY, 0.5f, 0.03f);

    // The largest move in a single step shows jitter. Comparing the last height with restY also
    // catches a slow sink: 100 steps of just under 1 mm could add up to nearly 10 cm without
    // breaking the first limit.
    float worst = 0;
    Vector3 last = crate->transform()->position();
    for (int i = 0; i < 100; ++i) {
        Steps();
        const Vector3 now = crate->transform()->position();
        worst = std::max(worst, glm::length(now - last));
        last = now;
    }
    EXPECT_LT(worst, 1e-3f);
    EXPECT_NEAR(last.y, restY, 2e-3f);
    EXPECT_NEAR(glm::length(crate->GetComponent<Rigidbody>()->velocity()), 0, 0.02f);
}

TEST_F(RigidbodyTest, ChildCollidersWithoutABodyOfTheirOwnJoinTheParentBody) {
    Ground();
    GameObject* truck = CreateGameObject("Truck");
    truck->transform()->SetPosition({0, 2, 0});
    truck->AddComponent<Rigidbody>();
    // Two wheels far apart, no collider on the truck itself: it must rest on them.
    for (float x : {-1.5f, 1.5f}) {
        GameObject* wheel = CreateGameObject("Wheel", truck->transform());
        wheel->transform()->localPosition = {x, -0.5f, 0};
        wheel->AddComponent<SphereCollider>()->radius = 0.5f;
    }
    Steps(150);
    // Wheel centres 0.5 above the ground, the truck's origin 0.5 above them.
    EXPECT_NEAR(truck->transform()->position().y, 1.0f, 0.03f);
    // If one wheel did not count as part of the body, the truck would tip about z.
    EXPECT_NEAR(truck->transform()->eulerAngles().z, 0.f, 1.f);
}

TEST_F(RigidbodyTest, SetKinematicStopsMotionAndHoldsThePose) {
    GameObject* car = Box("Car", {0, 10, 0}, {1, 1, 1}, Body::Dynamic);
    auto* rb = car->GetComponent<Rigidbody>();
    rb->SetVelocity({5, 0, 0});
    Steps(10);
    rb->SetKinematic(true);
    Steps();
    // The pose is noted one step after the switch; from then on it must stay exactly equal, with
    // no tolerance.
    const Vector3 held = car->transform()->position();
    Steps(50);
    EXPECT_EQ(car->transform()->position(), held);
    EXPECT_EQ(rb->velocity(), Vector3(0.f));
    // The body starts again from rest, so ten steps, 0.2 s, drop it about 0.2 m under normal
    // gravity, twice what the check asks for.
    rb->SetKinematic(false);
    Steps(10);
    EXPECT_LT(car->transform()->position().y, held.y - 0.1f);  // falls again
}

TEST_F(RigidbodyTest, AddingABodyAtRunTimeMakesStaticCollidersFall) {
    Ground();
    GameObject* load = Box("Load", {0, 2, 0}, {1, 1, 1});
    Steps(20);
    EXPECT_EQ(load->transform()->position().y, 2.f);  // static: stays
    // The box collider is there already. The new body has to take it over, or nothing would hold
    // the load half its height above the ground.
    load->AddComponent<Rigidbody>();
    Steps(100);
    EXPECT_NEAR(load->transform()->position().y, 0.5f, 0.03f);
}

TEST_F(RigidbodyTest, DestroyingABodyLeavesItsCollidersStaticOrInTheParentBody) {
    Ground();
    GameObject* hook = Box("Hook", {0, 3, 0}, {1, 0.2f, 1}, Body::Dynamic);
    // Box takes a world position even when a parent is given: the load hangs 1 below the hook,
    // which is why the pair comes to rest at 0.5 and 1.5.
    GameObject* load = Box("Load", {0, 2, 0}, {1, 1, 1}, Body::Dynamic, false, hook->transform());
    Destroy(load->GetComponent<Rigidbody>());
    Steps(100);
    // Its box now belongs to the hook: the pair rests on the load's box.
    EXPECT_NEAR(load->transform()->position().y, 0.5f, 0.03f);
    EXPECT_NEAR(hook->transform()->position().y, 1.5f, 0.03f);

    // Without any body above it, the load's box stays where it is.
    Destroy(hook->GetComponent<Rigidbody>());
    // Destruction comes at the end of a frame, so this step lets the hook's body go before the
    // crate is made.
    Steps();
    // The plate is 0.2 thick and centred at 1.5, so its top is at 1.6 and the crate's centre comes
    // to rest at 2.1.
    GameObject* crate = Box("Crate", {0, 4, 0}, {1, 1, 1}, Body::Dynamic);
    Steps(150);
    EXPECT_NEAR(hook->transform()->position().y, 1.5f, 0.03f);
    EXPECT_NEAR(crate->transform()->position().y, 2.1f, 0.03f);  // on the hook's plate
}

TEST_F(RigidbodyTest, ReparentedLoadFallsOntoItsSpotAfterABodyIsAdded) {
    // The crane: a load carried by a kinematic hook is set down on a spot.
    Ground();
    GameObject* spot = Box("Spot", {5, 0.25f, 0}, {2, 0.5f, 2});
    GameObject* hook = Box("Hook", {0, 4, 0}, {0.2f, 0.2f, 0.2f}, Body::Kinematic, true);
    GameObject* load = Box("Load", {0, 3, 0}, {1, 1, 1}, Body::None, false, hook->transform());
    Steps(5);
    hook->transform()->SetPosition({5, 4, 0});  // swung over the spot
    Steps(5);
    EXPECT_NEAR(load->transform()->position().x, 5.f, 1e-5f);
    // The load has to keep its world pose when its parent changes and fall from where it hung. The
    // body is added afterwards, when the hook is no longer above it.
    load->transform()->SetParent(spot->transform());
    load->AddComponent<Rigidbody>();
    Steps(150);
    EXPECT_NEAR(load->transform()->position().x, 5.f, 0.01f);
    EXPECT_NEAR(load->transform()->position().y, 1.0f, 0.03f);  // on the spot's top at 0.5
}

TEST_F(RigidbodyTest, StaticColliderMovedByCodeIsMetWhereItIsNow) {
    GameObject* shelf = Box("Shelf", {0, 0, 0}, {2, 0.2f, 2});
    GameObject* crate = Box("Crate", {10, 3, 0}, {1, 1, 1}, Body::Dynamic);
    Steps(2);
    // The shelf has no body; only its transform changes. There is no ground in this scene, so a
    // crate that met the shelf at its old place would fall past. The shelf's top is at 1 + 0.1,
    // which puts the crate at 1.1 + 0.5 = 1.6.
    shelf->transform()->SetPosition({10, 1, 0});  // slid under the falling crate
    Steps(100);
    EXPECT_NEAR(crate->transform()->position().y, 1.6f, 0.03f);
}

TEST_F(RigidbodyTest, DynamicBodyPlacedByCodeKeepsItsVelocity) {
    GameObject* ball = Ball("Ball", {0, 0, 0}, 0.5f, Body::Dynamic);
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->useGravity = false;
    rb->SetVelocity({2, 0, 0});
    Steps(10);
    // The jump must not be taken for motion: ten more steps at 2 m/s add just 10 * 0.02 * 2 = 0.4.
    ball->transform()->SetPosition({100, 0, 0});
    Steps(10);
    EXPECT_NEAR(ball->transform()->position().x, 100.f + 2 * 0.2f, 0.01f);
    EXPECT_NEAR(rb->velocity().x, 2.f, 1e-3f);
}

TEST_F(RigidbodyTest, KinematicMovePositionPushesADynamicBody) {
    Ground();
    GameObject* crate = Box("Crate", {0, 0.5f, 0}, {1, 1, 1}, Body::Dynamic);
    GameObject* plough = Box("Plough", {-2, 0.5f, 0}, {1, 1, 1}, Body::Kinematic);
    auto* rb = plough->GetComponent<Rigidbody>();
    Steps(10);
    // 75 targets 0.04 apart take the plough from -2 to 1. Its front face is then at 1.5, so a
    // crate still touching it has its centre near 2.0, hence the bound of 1.9.
    for (int i = 1; i <= 75; ++i) {
        rb->MovePosition({-2 + i * 0.04f, 0.5f, 0});  // 2 m/s
        Steps();
    }
    EXPECT_NEAR(plough->transform()->position().x, 1.f, 1e-5f);
    EXPECT_GT(crate->transform()->position().x, 1.9f);  // pushed ahead of it
}

struct ForceCase {
    const char* name;
    ForceMode mode;
    float amount;
    float expectedSpeed;  // after one step, mass 2
};
// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the case.
void PrintTo(const ForceCase& c, std::ostream* os) { *os << c.name; }

class ForceModes : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModes, ChangeVelocityAsDocumented) {
    const ForceCase& c = GetParam();
    GameObject* ball = Ball("Ball", {0, 0, 0}, 0.5f, Body::Dynamic);
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->mass = 2;
    rb->useGravity = false;
    Steps();
    rb->AddForce({c.amount, 0, 0}, c.mode);
    Steps();
    EXPECT_NEAR(rb->velocity().x, c.expectedSpeed, 1e-4f);
    Steps();
    EXPECT_NEAR(rb->velocity().x, c.expectedSpeed, 1e-4f);  // a force lasts one step only
}

// An amount of 10 on mass 2 gives 10 * 0.02 / 2 = 0.1 as a force, 0.2 as an acceleration because
// mass drops out, 10 / 2 = 5 as an impulse because time drops out, and 10 as a velocity change.
// The names become part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(All, ForceModes,
                         ::testing::Values(ForceCase{"Force", ForceMode::Force, 10, 10 * 0.02f / 2},
                                           ForceCase{"Acceleration", ForceMode::Acceleration, 10, 10 * 0.02f},
                                           ForceCase{"Impulse", ForceMode::Impulse, 10, 5},
                                           ForceCase{"VelocityChange", ForceMode::VelocityChange, 10, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigidbodyTest, RestingBodySleepsAndWakesWhenPushed) {
    Ground();
    GameObject* crate = Box("Crate", {0, 0.5f, 0}, {1, 1, 1}, Body::Dynamic);
    auto* rb = crate->GetComponent<Rigidbody>();
    Steps(200);
    EXPECT_TRUE(rb->IsSleeping());
    rb->AddForce({0, 500, 0});
    // The force has to wake the body at once, before a step has run; the step after that lifts it.
    EXPECT_FALSE(rb->IsSleeping());
    Steps();
    EXPECT_GT(crate->transform()->position().y, 0.5f);
}

}  // namespace
