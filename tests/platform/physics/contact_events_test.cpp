/*
 * Checks which pairs of bodies report a hit and how often. Each test places boxes through the
 * physics fixture, has Listen record their hits in the shared events list, runs a number of steps
 * and reads the result. A hit is reported when contact begins, so a resting body adds nothing and
 * one that leaves and returns adds another entry.
 */
#include <gmock/gmock.h>

#include "physics_fixture.h"

#include <ostream>

using namespace wt;
using namespace wt::test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class ContactTest : public PhysicsTest {};

TEST_F(ContactTest, LandingGivesOneEnterOnEachSideAndRestingGivesNone) {
    GameObject* ground = Ground();
    GameObject* crate = Box("Crate", {0, 2, 0}, {1, 1, 1}, Body::Dynamic);
    Listen(ground);
    EventLog* log = Listen(crate);
    Steps(300);  // falls 1.5 m, lands, rests, sleeps
    EXPECT_THAT(events, ElementsAre("Ground.Hit(Crate)", "Crate.Hit(Ground)"));
    // The ground comes up at the crate at about sqrt(2 g h) = 5.4 m/s.
    EXPECT_NEAR(log->lastImpact.y, 5.4f, 0.4f);
}

TEST_F(ContactTest, BouncingOffAndBackGivesASecondEnter) {
    Ground();
    GameObject* crate = Box("Crate", {0, 0.5f, 0}, {1, 1, 1}, Body::Dynamic);
    Listen(crate);
    // The crate starts at ground level; these steps use up its first hit, which the clear then
    // drops.
    Steps(20);
    events.clear();
    crate->GetComponent<Rigidbody>()->SetVelocity({0, 4, 0});
    Steps(100);
    EXPECT_THAT(events, ElementsAre("Crate.Hit(Ground)"));
}

struct PairCase {
    const char* name;
    Body first, second;
    bool firstTrigger;
    bool hit;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name on failure, not the
// raw bytes.
void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

class ContactPairs : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(ContactPairs, NeedADynamicBodyAndNoTrigger) {
    const PairCase& c = GetParam();
    GameObject* a = Box("A", {0, 0, 0}, {1, 1, 1}, c.first, c.firstTrigger);
    // Centres 0.9 apart with sides of 1 overlap by 0.1, so the pair touches from the start.
    GameObject* b = Box("B", {0.9f, 0, 0}, {1, 1, 1}, c.second);
    for (GameObject* go : {a, b})
        if (auto* rb = go->GetComponent<Rigidbody>()) rb->useGravity = false;
    Listen(a);
    Steps(3);
    EXPECT_EQ(Count("A.Hit(B)"), c.hit ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(All, ContactPairs,
                         ::testing::Values(PairCase{"DynamicOnStatic", Body::Dynamic, Body::None, false, true},
                                           PairCase{"DynamicOnKinematic", Body::Dynamic, Body::Kinematic, false, true},
                                           PairCase{"KinematicOnStatic", Body::Kinematic, Body::None, false, false},
                                           PairCase{"KinematicOnKinematic", Body::Kinematic, Body::Kinematic, false,
                                                    false},
                                           PairCase{"TriggerOnDynamic", Body::None, Body::Dynamic, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
