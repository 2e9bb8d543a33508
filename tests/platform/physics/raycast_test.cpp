/*
 * Checks physics queries that only look and move nothing: straight rays, a swept ball, and whether
 * a body would fit at another pose. The ray and sweep tests share a column of boxes, so the
 * expected distances follow from the heights of those boxes. Hit casts straight down and returns
 * the name of the object struck, which lets a case be stated as a filter and a name. The fit tests
 * use a second scene, where one crate is tried at several places while it stays up in the air.
 */
#include "physics_fixture.h"

#include "platform/core/solid_sweep.h"
#include "platform/core/transform.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics.h"

using namespace wt;
using namespace wt::test;

namespace {

class RaycastTest : public PhysicsTest {
protected:
    // Down from y = 10 at x = 0: a trigger at 6, the vehicle's own body at 4,
    // a crate at 2, the ground at 0.
    RaycastTest() {
        Ground();
        Box("Zone", {0, 6, 0}, {2, 1, 2}, Body::None, true);
        // Own and the crate are kinematic, so gravity does not pull them out of the column when a
        // test runs steps.
        own = Box("Own", {0, 4, 0}, {1, 1, 1}, Body::Kinematic)->GetComponent<Rigidbody>();
        crate = Box("Crate", {0, 2, 0}, {1, 1, 1}, Body::Kinematic);
    }
    // A reach of 100 gets past the ground from y = 10. A miss returns "none" before hit.collider
    // is touched.
    std::string Hit(const RaycastFilter& filter, Vector3 from = {0, 10, 0}) {
        RaycastHit hit;
        if (!Physics::Raycast(from, {0, -1, 0}, 100, hit, filter)) return "none";
        return hit.collider->gameObject()->name;
    }
    Rigidbody* own = nullptr;
    GameObject* crate = nullptr;
};

TEST_F(RaycastTest, HitsTheNearestSolidColliderPastTriggers) {
    RaycastHit hit;
    // The direction has length 2, yet the distance is expected in world units: from y = 10 to
    // Own's top at 4 + 0.5 is 5.5, not 2.75 vector lengths. The zone's top at 6.5 is nearer and
    // has to be skipped without a filter being given.
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -2, 0}, 100, hit));
    EXPECT_EQ(hit.collider->gameObject()->name, "Own");
    EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
    EXPECT_NEAR(hit.point.y, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.f, 1e-3f);
    EXPECT_EQ(hit.rigidbody.Get(), own);
}

TEST_F(RaycastTest, FilterCases) {
    struct Case {
        bool hitTriggers;
        bool ignoreOwn;
        const char* expected;
    };
    // With triggers on, the zone is nearest whether or not Own is ignored; only with triggers off
    // does ignoring Own uncover the crate.
    for (const Case& c :
         {Case{false, false, "Own"}, Case{true, false, "Zone"}, Case{false, true, "Crate"}, Case{true, true, "Zone"}}) {
        RaycastFilter f;
        f.hitTriggers = c.hitTriggers;
        if (c.ignoreOwn) f.ignoreBodies.push_back(own);
        EXPECT_EQ(Hit(f), c.expected) << "triggers " << c.hitTriggers << ", ignore own " << c.ignoreOwn;
    }
}

TEST_F(RaycastTest, StopsAtMaxDistanceAndSeesChangesBeforeTheNextStep) {
    RaycastHit hit;
    // Five units from y = 10 end at y = 5, half a unit above the top of Own.
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 5, hit));
    // No step runs between these changes and the rays, so a query has to take account of the
    // inactive body, the new roof and the disabled collider by itself.
    own->gameObject()->SetActive(false);
    EXPECT_EQ(Hit({}), "Crate");
    GameObject* roof = Box("Roof", {0, 8, 0}, {1, 0.2f, 1});
    EXPECT_EQ(Hit({}), "Roof");
    roof->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(Hit({}), "Crate");
}

TEST_F(RaycastTest, FindsTheChildColliderOfACompoundAndOtherShapes) {
    GameObject* truck = CreateGameObject("Truck");
    truck->transform()->SetPosition({10, 1, 0});
    truck->AddComponent<Rigidbody>()->isKinematic = true;
    // Cab and Bed have colliders but no body. The hit must name the child that was struck, not
    // Truck, which holds the body.
    GameObject* cab = CreateGameObject("Cab", truck->transform());
    cab->transform()->localPosition = {0, 0, 2};
    cab->AddComponent<CapsuleCollider>()->direction = 2;
    GameObject* bed = CreateGameObject("Bed", truck->transform());
    bed->transform()->localPosition = {0, 0, -2};
    bed->AddComponent<BoxCollider>();
    GameObject* ramp = CreateGameObject("Ramp");
    ramp->transform()->SetPosition({20, 0, 0});
    auto* mesh = ramp->AddComponent<MeshCollider>();
    // Both triangles are wound so that their right-hand normals point up, towards the ray: for 0,
    // 2, 1 the edges (2, 0, 2) and (2, 0, 0) have the cross product (0, 4, 0). The ray at x = 20,
    // z = 0 strikes the diagonal that the two share.
    mesh->SetMesh({{-1, 1, -1}, {1, 1, -1}, {1, 1, 1}, {-1, 1, 1}}, {0, 2, 1, 0, 3, 2});

    EXPECT_EQ(Hit({}, {10, 10, 2}), "Cab");
    EXPECT_EQ(Hit({}, {10, 10, -2}), "Bed");
    EXPECT_EQ(Hit({}, {20, 10, 0}), "Ramp");
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({10, 10, 2}, {0, -1, 0}, 100, hit));
    EXPECT_NEAR(hit.point.y, 1.5f, 1e-3f);  // capsule radius 0.5
}

// A ball swept down the same column, as the chase eye asks: its centre stops a radius short of the
// first solid face, past triggers and whatever belongs to the objects passed by.
TEST_F(RaycastTest, ASweptBallStopsARadiusShortOfTheFirstSolid) {
    GameObject* ramp = CreateGameObject("Ramp");
    ramp->transform()->SetPosition({20, 0, 0});
    ramp->AddComponent<MeshCollider>()->SetMesh({{-1, 1, -1}, {1, 1, -1}, {1, 1, 1}, {-1, 1, 1}}, {0, 2, 1, 0, 3, 2});
    GameObject* part = CreateGameObject("Part", own->transform());  // no body of its own: part of Own
    Steps();
    const SolidSweep* sweep = engine.GetSystem<PhysicsSystem>();
    // The distance is how far the centre travels: the drop to the face less the radius, as in 10 -
    // 4.5 - 0.2 = 5.3. The sweep ends with the centre at y = 1, so a ball of radius 0.2 gets down
    // to 0.8 and stays clear of the ground.
    const struct {
        const char* name;
        float x;
        float radius;
        std::vector<const GameObject*> passBy;
        float distance;  // < 0: nothing touched
    } cases[] = {
        {"the body under the trigger", 0, 0.2f, {}, 10 - 4.5f - 0.2f},
        {"a bigger ball stops sooner", 0, 0.5f, {}, 10 - 4.5f - 0.5f},
        {"that body passed by: the crate", 0, 0.2f, {own->gameObject()}, 10 - 2.5f - 0.2f},
        {"passed by through a part of it", 0, 0.2f, {part}, 10 - 2.5f - 0.2f},
        {"both passed by: nothing down to y = 1", 0, 0.2f, {own->gameObject(), crate}, -1},
        {"a triangle mesh", 20, 0.2f, {}, 10 - 1 - 0.2f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        float distance = -1;
        const bool touched = sweep->Sweep({c.x, 10, 0}, {c.x, 1, 0}, c.radius, c.passBy, distance);
        EXPECT_EQ(touched, c.distance >= 0);
        if (touched) {
            EXPECT_NEAR(distance, c.distance, 0.02f);
        }
    }
}

}  // namespace

namespace {

// A crate to be set down somewhere, a wall, a zone and a trolley it is allowed to meet.
class BodyFitsTest : public PhysicsTest {
protected:
    BodyFitsTest() {
        Ground();
        crate = Box("Crate", {0, 5, 0}, {2, 2, 2}, Body::Dynamic)->GetComponent<Rigidbody>();
        // The near face of the wall is at x = 10 - 0.5 = 9.5, and the crate reaches 1 from its
        // centre; the cases near the wall rest on these two numbers.
        Box("Wall", {10, 2, 0}, {1, 4, 10});
        Box("Zone", {-10, 2, 0}, {4, 4, 4}, Body::None, true);
        trolley = Box("Trolley", {0, 1, 10}, {2, 2, 2}, Body::Kinematic);
        // The dynamic crate begins to fall in this step, which the 0.1 tolerance of the last check
        // allows for.
        Steps();
    }
    Rigidbody* crate = nullptr;
    GameObject* trolley = nullptr;
};

TEST_F(BodyFitsTest, OnlySolidsOutsideThePassedObjectsGetInTheWay) {
    struct Case {
        const char* where;
        Vector3 position;
        bool passTrolley;
        bool fits;
    };
    const Case cases[] = {
        {"in the open, standing on the ground", {0, 1, -5}, false, true},
        {"sunk 3 cm into the ground", {0, 0.97f, -5}, false, true},
        {"sunk 30 cm into the ground", {0, 0.7f, -5}, false, false},
        {"half inside the wall", {9.5f, 2, 0}, false, false},
        {"inside the zone", {-10, 2, 0}, false, true},
        {"inside the trolley", {0, 1, 10}, false, false},
        {"inside the trolley, passed by", {0, 1, 10}, true, true},
    };
    for (const Case& c : cases) {
        std::vector<const GameObject*> passBy;
        if (c.passTrolley) passBy.push_back(trolley);
        // The last argument is the overlap let through: 3 cm into the ground passes under 0.05, 30
        // cm does not.
        EXPECT_EQ(Physics::BodyFits(*crate, c.position, IdentityRotation(), passBy, 0.05f), c.fits) << c.where;
    }
    // Turned 45 degrees, its corners reach into the wall from where it fits square on.
    const Vector3 nearTheWall{8.3f, 1, 0};
    // Square on, the crate reaches x = 8.3 + 1 = 9.3, short of the wall at 9.5. Turned, half its
    // diagonal is about 1.41, so an edge gets to 9.71, some 21 cm into the wall.
    EXPECT_TRUE(Physics::BodyFits(*crate, nearTheWall, IdentityRotation(), {}, 0.05f));
    EXPECT_FALSE(Physics::BodyFits(*crate, nearTheWall, QuaternionFromEuler({0, 45, 0}), {}, 0.05f));
    // Asking moves nothing.
    EXPECT_NEAR(crate->transform()->position().y, 5.f, 0.1f);
}

}  // namespace
