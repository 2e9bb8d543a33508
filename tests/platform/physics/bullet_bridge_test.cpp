/*
 * Checks what the bridge hands to code that talks to Bullet directly: a ray caster for wheels and
 * the btRigidBody behind a Rigidbody. Scenes come from the fixture's builders, and each test steps
 * once before it asks for Bullet's view.
 */
#include "physics_fixture.h"

#include "platform/physics/bullet_bridge.h"

using namespace wt;
using namespace wt::test;

namespace {

class BulletBridgeTest : public PhysicsTest {};

TEST_F(BulletBridgeTest, WheelRaysHitStaticGroundPastTheChassisAndTriggers) {
    Ground();
    Box("Zone", {0, 1, 0}, {3, 0.5f, 3}, Body::None, true);
    Rigidbody* chassis = Box("Chassis", {0, 2, 0}, {2, 1, 4}, Body::Kinematic)->GetComponent<Rigidbody>();
    Steps();
    VehicleRaycaster rays({chassis});
    btVehicleRaycaster::btVehicleRaycasterResult r;
    void* hit = rays.castRay(btVector3(0, 3, 0), btVector3(0, -1, 0), r);
    ASSERT_NE(hit, nullptr);
    EXPECT_NEAR(r.m_hitPointInWorld.y(), 0.f, 1e-3f);
    // The second argument is the ray's end point, not a direction: from y = 3 to y = -1 is 4
    // units, and the ground at 0 lies 3 / 4 along.
    EXPECT_NEAR(r.m_distFraction, 0.75f, 1e-3f);
    EXPECT_NEAR(r.m_hitNormalInWorld.y(), 1.f, 1e-3f);
    VehicleRaycaster blind;
    blind.castRay(btVector3(0, 3, 0), btVector3(0, -1, 0), r);
    EXPECT_NEAR(r.m_hitPointInWorld.y(), 2.5f, 1e-3f);  // the chassis roof
}

TEST_F(BulletBridgeTest, TheBulletBodyStaysTheSameThroughShapeAndModeChanges) {
    GameObject* truck = Box("Truck", {0, 2, 0}, {2, 1, 4}, Body::Dynamic);
    auto* rb = truck->GetComponent<Rigidbody>();
    Steps();
    btRigidBody* body = BulletBody(*rb);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(BulletWorld()->getNumCollisionObjects(), 1);
    rb->SetKinematic(true);
    // The crane has no body of its own, so its box joins the truck's shape. Code that holds the
    // btRigidBody pointer relies on it surviving that change.
    Box("Crane", {0, 3, 0}, {0.5f, 0.5f, 0.5f}, Body::None, false, truck->transform());
    Steps();
    EXPECT_EQ(BulletBody(*rb), body);
    EXPECT_TRUE(body->isKinematicObject());
    truck->SetActive(false);
    EXPECT_EQ(BulletBody(*rb), nullptr);
}

}  // namespace
