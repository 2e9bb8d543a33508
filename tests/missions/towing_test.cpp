// The trailer hitch: a truck backs its hitch zone onto a trailer's hitch
// point under real physics, and the key T couples or lets go.
#include <gtest/gtest.h>

#include "mission_types.h"

#include "level/game_design.h"
#include "level/register_types.h"
#include "missions/attach_trailer_controller.h"
#include "missions/register_mission_parts.h"
#include "platform/audio/register_types.h"
#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/register_types.h"
#include "platform/core/transform.h"
#include "platform/input/input_system.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/register_types.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/six_dof_joint.h"
#include "platform/ui/register_types.h"
#include "platform/vehicle/register_types.h"

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>

namespace wt {
namespace {

// Counts the trigger events an object hears.
class HitchZoneEvents : public Component {
public:
    // The tests compare these counts with exact numbers to tell the step of entering (enters 1,
    // stays 0) from the first step of staying (stays 1), because the hitch happens in the second
    // of the two.
    int enters = 0, stays = 0, exits = 0;
    void OnTriggerEnter(Collider&) override { ++enters; }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider&) override { ++exits; }
};

// 100 steps of 0.02 s make the 2 s between the first contact and the truck swap.
constexpr int kStepsIn2s = 100;          // of 0.02 s
// Shared by the trigger box, the AttachPointCar transform and ZoneCentre(), so the hitch point
// sits in the middle of the zone. Change it here and all three move together.
const Vector3 kZoneCentre{0, 0, -2.5f};  // behind the truck, local to it

void ExpectSameRotation(const Quaternion& a, const Quaternion& b, const std::string& what) {
    EXPECT_NEAR(std::fabs(glm::dot(a, b)), 1.f, 1e-6f) << what;
}

// A truck, a trailer and a bystander in a live engine with physics and input. The constructor
// builds the same scene for each test, and the tests then move the bodies or press the key and
// look at the controller's fields.
class TrailerHitch : public ::testing::Test {
protected:
    // BuildTrailer writes the trailer into the hitch component, so BuildTruck, which creates that
    // component, has to run before it.
    TrailerHitch() {
        Log::SetStderrEnabled(false);
        RegisterMissionSceneTypes();
        engine.AddSystem(std::make_shared<PhysicsSystem>());
        engine.AddSystem(input);
        BuildLevel();
        BuildTruck();
        BuildTrailer();
        BuildMarshal();
    }
    // The stderr switch belongs to Log and not to this fixture, so it is turned back on for
    // whatever test runs next.
    ~TrailerHitch() override { Log::SetStderrEnabled(true); }

    // The level controller only as far as the hitch uses it: the truck swap.
    void BuildLevel() {
        GameObject* scripts = CreateGameObject("Scripts");
        scripts->SetActive(false);  // its own start-up is not under test
        auto* level = scripts->AddComponent<GameDesign>();
        // The swap turns the first two off and the third on. Starting them the other way round
        // makes each of the three changes visible.
        level->FirstTruck = Part("FirstTruck", true);
        level->OilTenker = Part("OilTenker", true);
        level->SecondTruck = Part("SecondTruck", false);
    }

    // Gravity off and no ground: the bodies move only as the test and the joint make them.
    void BuildTruck() {
        // Centred at z = -1, the truck has its rear face at z = -3 and its hitch zone reaching
        // from z = -4 to z = -3.
        truck = CreateGameObject("Truck");
        truck->transform()->SetPosition({30, 1, -1});
        truckBody = truck->AddComponent<Rigidbody>();
        truckBody->mass = 4;
        truckBody->useGravity = false;
        truck->AddComponent<BoxCollider>()->size = {2, 1, 4};
        // A second box on the same object, but a trigger: it reports contact and pushes nothing
        // away. Locally it spans z -3 to -2, starting where the solid box ends.
        auto* zone = truck->AddComponent<BoxCollider>();
        zone->isTrigger = true;
        zone->center = kZoneCentre;
        zone->size = {1, 1, 1};
        // A direct child of the truck, so its localPosition is already in truck coordinates and
        // can be compared with the joint's anchor as it is.
        carPoint = CreateGameObject("AttachPointCar", truck->transform())->transform();
        carPoint->localPosition = kZoneCentre;
        hitch = truck->AddComponent<AttachTrailerController>();
        hitch->AttachPointCar = carPoint;
        // Particles and Text1 start on, CutScene, Text2 and TextObject start off. Contact flips
        // these five, and Tutorial follows with the truck swap, so no check can pass on the
        // starting state.
        hitch->Particles = Part("Particles", true);
        hitch->Tutorial = Part("Tutorial", false);
        hitch->CutScene = Part("CutScene", false);
        hitch->Text1 = Part("Text1", true);
        hitch->Text2 = Part("Text2", false);
        hitch->TextObject = Part("TextObject", false);
    }

    // Parked 6 m behind, turned 10 degrees, its hitch point 3 m ahead of its centre.
    void BuildTrailer() {
        // With the 10 degree turn the hitch point lies at about x = 30.5, z = -6.05. Its small box
        // overlaps the zone's x range (29.5 to 30.5) by about 0.2 m, so backing straight along -z
        // is enough to meet it.
        trailer = CreateGameObject("Trailer");
        trailer->transform()->SetPosition({30, 1, -9});
        trailer->transform()->SetEulerAngles({0, 10, 0});
        trailerBody = trailer->AddComponent<Rigidbody>();
        trailerBody->mass = 2;
        trailerBody->useGravity = false;
        trailer->AddComponent<BoxCollider>()->size = {2, 1, 4};
        GameObject* pin = CreateGameObject("Kingpin", trailer->transform());
        // The tag is what sets this collider apart from the marshal's, which touches the same zone
        // but causes no hitching.
        pin->tag = "AttachPointTrailer";
        pin->transform()->localPosition = {0, 0, 3};
        pin->AddComponent<BoxCollider>()->size = {0.4f, 0.4f, 0.4f};
        kingpin = pin->transform();
        pinHeard = pin->AddComponent<HitchZoneEvents>();
        // Filled in before any contact, which is what lets the key hitch the trailer from a
        // distance. Leaving the zone unhitched clears trailerRb again.
        hitch->trailerRb = trailerBody;
        hitch->AttachPointTrailer = kingpin;
    }

    // Something untagged that can be put into the hitch zone and taken out again.
    void BuildMarshal() {
        marshal = CreateGameObject("Marshal");
        marshal->transform()->SetPosition(kParking);
        // Kinematic, so it stays exactly where the test puts it and physics does not carry it off.
        marshal->AddComponent<Rigidbody>()->isKinematic = true;
        auto* box = marshal->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = {0.3f, 0.3f, 0.3f};
        marshalHeard = marshal->AddComponent<HitchZoneEvents>();
    }

    // Stores the object under its name as well as returning it, so a test can look up by name what
    // the controller holds as a field.
    Ref<GameObject> Part(const std::string& name, bool active) {
        GameObject* go = CreateGameObject(name);
        go->SetActive(active);
        parts[name] = go;
        return go;
    }
    // Reads the object's own switch, not that of its parents. An unknown name throws from at()
    // instead of quietly adding an empty entry.
    bool Active(const std::string& name) { return parts.at(name)->activeSelf(); }

    void Steps(int n = 1) {
        // Each frame lasts one fixed step, so n frames stand for n physics steps and the tests can
        // count in steps.
        for (int i = 0; i < n; ++i) engine.Frame(Clock::kFixedDeltaTime);
    }
    // Holds the truck at a speed, as its engine would, until `done` or a time-out.
    bool DriveUntil(Vector3 velocity, const std::function<bool()>& done, int most = 200) {
        // The condition is checked before each step, so the truck stops at the very step that made
        // it true. The default of 200 steps is 4 s, or 8 m at 2 m/s, while the hitch point is less
        // than 2 m from the zone.
        for (int i = 0; i < most && !done(); ++i) {
            // Set again before each step, because the joint and collisions change the velocity
            // during the step.
            truckBody->SetVelocity(velocity);
            Steps();
        }
        // Asked once more, so that success in the last allowed step still counts.
        return done();
    }
    void Drive(Vector3 velocity, int steps) {
        // The condition is never true, so exactly `steps` steps run and the false result is of no
        // interest.
        DriveUntil(
            velocity, [] { return false; }, steps);
    }
    // Backs the truck until the hitch point comes into the zone, then one step
    // more: the first step in which it stays.
    void BackOntoTheTrailer() {
        ASSERT_TRUE(DriveUntil({0, 0, -2}, [&] { return pinHeard->enters > 0; })) << "never reached the trailer";
        // A stay in the entering step would mean that the hitch had already happened, and the step
        // below would no longer be the first contact step.
        ASSERT_EQ(pinHeard->stays, 0);
        // Stopped before the hitch step, so the joint is made with the truck at rest.
        truckBody->SetVelocity(Vector3(0.f));
        Steps();
        ASSERT_EQ(pinHeard->stays, 1);
    }
    // Runs a step after the move, so the enter or exit event has been heard by the time this
    // returns.
    void PutMarshal(Vector3 where) {
        marshal->transform()->SetPosition(where);
        Steps();
    }
    Vector3 ZoneCentre() const { return truck->transform()->TransformPoint(kZoneCentre); }
    // Down for one step and up for the next, so a later call is a new press and not a key still
    // held.
    void PressT() {
        input->PushKey(Key::T, true);
        Steps();
        input->PushKey(Key::T, false);
        Steps();
    }
    float HitchGap() const { return glm::length(kingpin->position() - carPoint->position()); }

    // 30 m to the side of the truck, well out of the zone.
    static inline const Vector3 kParking{60, 1, 0};

    // Declared first and so destroyed last, after the Refs in `parts`.
    Engine engine;
    std::shared_ptr<InputSystem> input = std::make_shared<InputSystem>();
    std::map<std::string, Ref<GameObject>> parts;
    GameObject* truck = nullptr;
    Rigidbody* truckBody = nullptr;
    Transform* carPoint = nullptr;
    AttachTrailerController* hitch = nullptr;
    GameObject* trailer = nullptr;
    Rigidbody* trailerBody = nullptr;
    Transform* kingpin = nullptr;
    HitchZoneEvents* pinHeard = nullptr;
    GameObject* marshal = nullptr;
    HitchZoneEvents* marshalHeard = nullptr;
};

// Repeats the steps of BackOntoTheTrailer by hand, because it has to look at the joint between the
// entering step and the first staying step.
TEST_F(TrailerHitch, TheFirstContactStepHitchesAndLinesTheTrailerUp) {
    ASSERT_TRUE(DriveUntil({0, 0, -2}, [&] { return pinHeard->enters > 0; }));
    EXPECT_FALSE(hitch->configurableJoint) << "the step the hitch point comes in";
    truckBody->SetVelocity(Vector3(0.f));
    Steps();
    ASSERT_EQ(pinHeard->stays, 1);

    SixDofJoint* joint = hitch->configurableJoint.Get();
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(truck->GetComponent<SixDofJoint>(), joint);
    EXPECT_EQ(joint->connectedBody.Get(), trailerBody);
    EXPECT_TRUE(joint->autoConfigureConnectedAnchor);
    EXPECT_EQ(joint->anchor, carPoint->localPosition);
    // The anchor on the trailer's side is the kingpin's local position, {0, 0, 3}, even though
    // autoConfigureConnectedAnchor is on.
    EXPECT_EQ(joint->connectedAnchor, kingpin->localPosition);
    // The trailer started 10 degrees off, so this holds only if the hitch itself turned it.
    ExpectSameRotation(trailer->transform()->rotation(), carPoint->rotation(), "turned in the hitch step");

    EXPECT_EQ(joint->xMotion, JointMotion::Locked);
    EXPECT_EQ(joint->yMotion, JointMotion::Locked);
    EXPECT_EQ(joint->zMotion, JointMotion::Locked);
    EXPECT_EQ(joint->angularXMotion, JointMotion::Free);
    EXPECT_EQ(joint->angularYMotion, JointMotion::Free);
    EXPECT_EQ(joint->angularZMotion, JointMotion::Free);
    // The angular axes are Free, yet the limits are written to the joint all the same, so they are
    // checked as stored values and not by how the trailer swings.
    EXPECT_EQ(joint->lowAngularXLimit, (SoftJointLimit{-10, 0, 0}));
    EXPECT_EQ(joint->highAngularXLimit, (SoftJointLimit{10, 0, 0}));
    EXPECT_EQ(joint->angularYLimit, (SoftJointLimit{85, 0, 10}));
    EXPECT_EQ(joint->angularZLimit, (SoftJointLimit{5, 0, 0}));

    // What the contact recorded: the trailer it touched.
    EXPECT_EQ(hitch->trailerRb.Get(), trailerBody);
    EXPECT_EQ(hitch->AttachPointTrailer.Get(), kingpin);
}

TEST_F(TrailerHitch, TheHitchedTrailerIsTowed) {
    BackOntoTheTrailer();
    ASSERT_TRUE(hitch->configurableJoint);
    // Taken after the hitch, so any shift from lining the trailer up is not counted as towing.
    const float trailerStart = trailer->transform()->position().z;
    Drive({0, 0, 2}, 75);  // 1.5 s forward
    EXPECT_TRUE(hitch->configurableJoint->IsConnected());
    EXPECT_LT(HitchGap(), 0.05f) << "the joint holds the hitch points together";
    // 75 steps at 2 m/s carry the truck 3 m, and the bound of 2 m leaves room for the trailer to
    // lag while it gets going.
    EXPECT_GT(trailer->transform()->position().z - trailerStart, 2.f);
}

struct ContactCase {
    const char* what;
    bool trailersHitchPoint;  // or the untagged marshal
};
void PrintTo(const ContactCase& c, std::ostream* os) { *os << c.what; }

// Runs the same checks for the tagged hitch point and for the untagged marshal. The show starts
// for both, the hitching for just one.
class WhatTouchesTheZone : public TrailerHitch, public ::testing::WithParamInterface<ContactCase> {
protected:
    // Both branches end in the first step of staying, so the tests can count the 2 s from the same
    // moment.
    void Touch() {
        if (GetParam().trailersHitchPoint) {
            BackOntoTheTrailer();
        } else {
            PutMarshal(ZoneCentre());
            ASSERT_EQ(marshalHeard->enters, 1);
            Steps();
            ASSERT_EQ(marshalHeard->stays, 1);
        }
    }
};

TEST_P(WhatTouchesTheZone, ShowsTheCutSceneAndSwapsTheTrucksTwoSecondsLater) {
    LogCapture log;
    Touch();
    EXPECT_TRUE(Active("CutScene"));
    EXPECT_TRUE(Active("TextObject"));
    EXPECT_FALSE(Active("Text1"));
    EXPECT_TRUE(Active("Text2"));
    EXPECT_FALSE(Active("Particles"));
    EXPECT_EQ(static_cast<bool>(hitch->configurableJoint), GetParam().trailersHitchPoint);

    // 99 steps after the contact nothing has been swapped yet; the 100th step makes the change.
    Steps(kStepsIn2s - 1);
    EXPECT_TRUE(Active("FirstTruck")) << "just before 2 s";
    EXPECT_FALSE(Active("Tutorial")) << "just before 2 s";
    Steps();
    EXPECT_FALSE(Active("FirstTruck"));
    EXPECT_FALSE(Active("OilTenker"));
    EXPECT_TRUE(Active("SecondTruck"));
    EXPECT_TRUE(Active("Tutorial"));

    EXPECT_EQ(static_cast<bool>(hitch->configurableJoint), GetParam().trailersHitchPoint) << "after 2 s in contact";
    // The hitch point is logged once although it stayed in the zone for 2 s, which shows that
    // contact is not handled anew after hitching. The marshal logs nothing.
    EXPECT_EQ(log.Count("AttachPointTrailer"), GetParam().trailersHitchPoint ? 1u : 0u);
}

TEST_P(WhatTouchesTheZone, OnlyAnUnhitchedTruckRepeatsTheCutSceneEveryStep) {
    Touch();
    // Puts two of the contact's effects back by hand. If the next step undoes this, the contact
    // was handled again.
    parts["CutScene"]->SetActive(false);
    parts["Particles"]->SetActive(true);
    Steps();
    const bool repeats = !GetParam().trailersHitchPoint;
    EXPECT_EQ(Active("CutScene"), repeats);
    EXPECT_EQ(Active("Particles"), !repeats);
}

INSTANTIATE_TEST_SUITE_P(Contacts, WhatTouchesTheZone,
                         ::testing::Values(ContactCase{"the trailer's hitch point", true},
                                           ContactCase{"an untagged collider", false}));

TEST_F(TrailerHitch, OnceHitchedContactAndLeavingChangeNothing) {
    BackOntoTheTrailer();
    // Kept to compare identity later: a joint destroyed and made anew would not equal this one.
    const Ref<SixDofJoint> joint = hitch->configurableJoint;
    ASSERT_TRUE(joint);
    parts["CutScene"]->SetActive(false);
    // Something else comes into the zone beside the hitch point and goes again.
    PutMarshal(ZoneCentre() + Vector3(0.35f, 0, 0));
    // The marshal's half width of 0.15 m at an offset of 0.35 m just fits inside the zone's half
    // width of 0.5 m. The extra steps give the controller several stay events from it.
    Steps(3);
    PutMarshal(kParking);
    ASSERT_EQ(marshalHeard->exits, 1);

    EXPECT_EQ(hitch->configurableJoint, joint);
    EXPECT_EQ(hitch->trailerRb.Get(), trailerBody);
    // A dropped hitch point would be sent to the world origin, some 30 m away, so this loose bound
    // is enough to tell.
    EXPECT_LT(HitchGap(), 0.5f) << "the hitch point stays on the trailer";
    EXPECT_FALSE(Active("CutScene"));
}

TEST_F(TrailerHitch, LeavingBeforeHitchingLosesTheTrailerForGood) {
    LogCapture log;
    // The marshal's exit is enough: the trailer is lost although its own hitch point never came
    // near the zone.
    PutMarshal(ZoneCentre());
    Steps();
    PutMarshal(kParking);
    ASSERT_EQ(marshalHeard->exits, 1);
    EXPECT_FALSE(hitch->trailerRb);
    EXPECT_LT(glm::length(kingpin->position()), 1e-5f) << "the hitch point is sent to the world origin";

    // Neither contact with the hitch point where it is now nor the key hitches.
    truck->transform()->SetPosition(kingpin->position() - kZoneCentre);
    // The truck is not turned, so subtracting the local zone centre from the hitch point puts the
    // zone right over it.
    Steps(5);
    // Proves that the contact really took place, otherwise the missing joint below would say
    // nothing.
    ASSERT_GT(pinHeard->stays, 0);
    EXPECT_GT(log.Count("AttachPointTrailer"), 0u);
    PressT();
    EXPECT_FALSE(hitch->configurableJoint);
    EXPECT_EQ(truck->GetComponent<SixDofJoint>(), nullptr);
}

TEST_F(TrailerHitch, KeyTReleasesAndASecondPressDoesNothing) {
    BackOntoTheTrailer();
    ASSERT_TRUE(hitch->configurableJoint);
    PressT();
    EXPECT_FALSE(hitch->configurableJoint);
    EXPECT_EQ(truck->GetComponent<SixDofJoint>(), nullptr);
    EXPECT_FALSE(hitch->trailerRb);
    EXPECT_LT(glm::length(kingpin->position()), 1e-5f);

    // The first press cleared trailerRb, so the second has nothing to hitch.
    PressT();
    EXPECT_FALSE(hitch->configurableJoint);
    EXPECT_EQ(truck->GetComponent<SixDofJoint>(), nullptr);

    // Let go: the truck drives off alone and the trailer, at rest, stays.
    trailerBody->SetVelocity(Vector3(0.f));
    // Removes what motion the joint left in the trailer, so any movement from here on would mean
    // it is still being pulled.
    trailerBody->SetAngularVelocity(Vector3(0.f));
    const Vector3 trailerAt = trailer->transform()->position();
    // 50 steps at 2 m/s take the truck 2 m away, far more than the 0.1 m allowed to the trailer.
    Drive({0, 0, 2}, 50);
    EXPECT_LT(glm::length(trailer->transform()->position() - trailerAt), 0.1f);
}

TEST_F(TrailerHitch, KeyTHitchesAReadyTrailerWithoutContact) {
    // The truck stays where it was built, with the zone still short of the hitch point, so the
    // joint can come from the key alone.
    Steps();
    PressT();
    SixDofJoint* joint = hitch->configurableJoint.Get();
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->connectedBody.Get(), trailerBody);
    EXPECT_EQ(joint->connectedAnchor, kingpin->localPosition);
    ExpectSameRotation(trailer->transform()->rotation(), carPoint->rotation(), "turned at the key press");
    EXPECT_TRUE(joint->IsConnected());
    EXPECT_FALSE(Active("CutScene")) << "the key hitches without the cut scene";
}

// The controller takes over a joint it did not make, and the key then removes it and forgets the
// trailer just as it does with its own.
TEST_F(TrailerHitch, AJointPlacedInTheSceneStartsHitched) {
    auto* placed = truck->AddComponent<SixDofJoint>();
    placed->connectedBody = trailerBody;
    Steps();
    EXPECT_EQ(hitch->configurableJoint.Get(), placed);
    PressT();
    EXPECT_FALSE(hitch->configurableJoint);
    EXPECT_EQ(truck->GetComponent<SixDofJoint>(), nullptr);
    EXPECT_FALSE(hitch->trailerRb);
}

}  // namespace
}  // namespace wt
