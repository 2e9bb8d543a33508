// A tractor unit on its wheels backs onto a semi-trailer standing on its
// landing legs, hitches it, tows it round a right-angle bend and lets go with
// T: the trailer stays coupled within the hitch's limits all the way round
// and, let go, stands on its own.
#include "platform/vehicle/driving_fixture.h"

#include "missions/attach_trailer_controller.h"
#include "platform/input/keys.h"
#include "platform/physics/six_dof_joint.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace wt {
namespace {

const Vector3 kHitch{0, 1.5f, -2.2f};   // on the truck, over its rear axles
const Vector3 kKingpin{0, 1.5f, 3.4f};  // on the trailer, under its nose
constexpr float kLegsClearance = 0.2f;  // landing legs above the ground while coupled

class TowRoundBend : public test::DrivingTest {
protected:
    TowRoundBend() {
        Ground(600);
        truck = Truck(8000, {0, 0.32f, 0});
        GameObject* body = truck->gameObject();
        // A low frame behind the cab, so the trailer's nose can pass over it.
        auto* frame = body->GetComponent<BoxCollider>();
        frame->size = {2.4f, 0.8f, 7.f};
        frame->center = {0, 0.5f, 0};
        auto* zone = body->AddComponent<BoxCollider>();
        zone->isTrigger = true;
        zone->center = kHitch;
        zone->size = {1.2f, 0.8f, 1.f};
        GameObject* point = CreateGameObject("HitchPoint");
        point->transform()->SetParent(body->transform(), false);
        point->transform()->localPosition = kHitch;
        hitch = body->AddComponent<AttachTrailerController>();
        hitch->AttachPointCar = point->transform();

        // A metre short of the hitch, resting on its legs.
        trailer = Trailer(6000, {0, 0.32f, -6.6f});
        // Its box rides above the truck's frame, from the kingpin's height up.
        auto* box = trailer->gameObject()->GetComponent<BoxCollider>();
        box->size = {2.4f, 1.4f, 8.f};
        box->center = {0, 2.2f, 0};
        GameObject* pin = CreateGameObject("Kingpin");
        pin->tag = "AttachPointTrailer";
        pin->transform()->SetParent(trailer->transform(), false);
        pin->transform()->localPosition = kKingpin;
        auto* pinBox = pin->AddComponent<BoxCollider>();
        pinBox->isTrigger = true;
        pinBox->size = {0.3f, 0.3f, 0.3f};
        GameObject* legs = CreateGameObject("Legs");
        legs->transform()->SetParent(trailer->transform(), false);
        // Coupled, the trailer's frame sits at the hitch height it had at rest on its springs (about 0.32).
        const float legHeight = 0.5f;
        legs->transform()->localPosition = {0, legHeight / 2 + kLegsClearance - 0.32f, 2.4f};
        legs->AddComponent<BoxCollider>()->size = {2.f, legHeight, 0.3f};
        hitch->trailerRb = trailer->gameObject()->GetComponent<Rigidbody>();
        hitch->AttachPointTrailer = pin->transform();
    }

    SixDofJoint* Joint() const { return hitch->configurableJoint.Get(); }

    // The trailer's turn against the truck about the hitch's axes, in degrees.
    Vector3 Bend() const {
        const Quaternion rel = glm::inverse(truck->transform()->rotation()) * trailer->transform()->rotation();
        const Vector3 f = rel * Vector3(0, 0, 1), up = rel * Vector3(0, 1, 0);
        return {glm::degrees(std::asin(std::clamp(f.y, -1.f, 1.f))), glm::degrees(std::atan2(f.x, f.z)),
                glm::degrees(std::asin(std::clamp(up.x, -1.f, 1.f)))};
    }

    void PressT() {
        input->PushKey(Key::T, true);
        Frames();
        input->PushKey(Key::T, false);
        Frames();
    }

    VehicleController* truck = nullptr;
    TrailerWheels* trailer = nullptr;
    AttachTrailerController* hitch = nullptr;
};

TEST_F(TowRoundBend, HitchesTowsRoundABendAndLetsGoStanding) {
    Seconds(1);
    ASSERT_EQ(Joint(), nullptr) << "not coupled before the truck backs onto it";
    const Vector3 restingAt = trailer->transform()->position();

    // Back slowly onto the trailer until the kingpin reaches the hitch zone.
    truck->currentGear = -1;
    truck->throttleInput = 0.25f;
    for (int f = 0; f < 60 * 10 && !Joint(); ++f) Frames();
    ASSERT_NE(Joint(), nullptr) << "the kingpin never reached the hitch zone";
    truck->throttleInput = 0;
    truck->currentGear = 0;
    Seconds(1);
    ASSERT_TRUE(Joint()->IsConnected());
    EXPECT_LT(glm::length(trailer->transform()->position() - restingAt), 0.5f) << "the trailer was not shoved away";

    float worstGap = 0;
    Vector3 worstBend{0.f};
    bool turned = false;
    for (int f = 0; f < 60 * 25; ++f) {
        truck->throttleInput = truck->speedKmh() < 20 ? 0.6f : 0.f;
        if (f == 180) truck->steerInput = 0.8f;
        if (!turned && Heading(*truck->transform()) > 89) {
            truck->steerInput = 0;
            turned = true;
        }
        Frames();
        ASSERT_NE(Joint(), nullptr) << "frame " << f;
        worstGap = std::max(worstGap, glm::length(truck->transform()->TransformPoint(kHitch) -
                                                  trailer->transform()->TransformPoint(kKingpin)));
        worstBend = glm::max(worstBend, glm::abs(Bend()));
    }
    ASSERT_TRUE(turned);
    EXPECT_LT(worstGap, 0.02f);
    EXPECT_LT(worstBend.x, 10.f + 1);
    EXPECT_LT(worstBend.y, 85.f + 3);  // the soft stop may give a little
    EXPECT_LT(worstBend.z, 5.f + 1);
    EXPECT_NEAR(Heading(*trailer->transform()), Heading(*truck->transform()), 3.f) << "in line again";

    // Stop, let go, drive off: the trailer drops onto its legs and stays.
    truck->throttleInput = 0;
    truck->brakeInput = 1;
    Seconds(3);
    PressT();
    EXPECT_EQ(Joint(), nullptr);
    EXPECT_EQ(truck->gameObject()->GetComponent<SixDofJoint>(), nullptr);
    truck->brakeInput = 0;
    truck->throttleInput = 0.5f;
    Seconds(3);
    truck->throttleInput = 0;
    const Vector3 leftAt = trailer->transform()->position();
    Seconds(3);
    EXPECT_GT(glm::distance(truck->transform()->position(), leftAt), 10.f) << "the truck drove away alone";
    EXPECT_LT(glm::length(trailer->transform()->position() - leftAt), 0.05f) << "the trailer stands still";
    EXPECT_GT(trailer->transform()->up().y, 0.98f) << "upright on its legs and wheels";
}

// A trailer the key would set down in a wall stays where it is, still ready:
// once the truck has room behind it, the key hitches it.
TEST_F(TowRoundBend, KeyTDoesNotSetTheTrailerDownInAWall) {
    trailer->transform()->SetPosition({0, 0.32f, -19.6f});
    GameObject* wall = CreateGameObject("Wall");
    wall->transform()->SetPosition({0, 2, -7});
    wall->AddComponent<BoxCollider>()->size = {12, 4, 1};
    Seconds(1);
    const Vector3 parkedAt = trailer->transform()->position();

    PressT();
    EXPECT_EQ(Joint(), nullptr);
    EXPECT_EQ(hitch->trailerRb.Get(), trailer->gameObject()->GetComponent<Rigidbody>()) << "still ready";
    Seconds(1);
    EXPECT_LT(glm::length(trailer->transform()->position() - parkedAt), 0.05f) << "the trailer was not moved";

    wall->SetActive(false);
    PressT();
    ASSERT_NE(Joint(), nullptr);
    Seconds(2);
    EXPECT_TRUE(Joint()->IsConnected());
    EXPECT_GT(trailer->transform()->up().y, 0.98f);
}

// Key T hitches a trailer that stands anywhere: the trailer is brought to the
// hitch at once, so neither body is yanked, flipped or thrown.
struct FarTrailer {
    const char* what;
    Vector3 position;   // of the trailer, the truck standing at the origin facing +Z
    float heading;      // degrees
    float rolling = 0;  // m/s forward, the truck's speed as T goes down
};
void PrintTo(const FarTrailer& c, std::ostream* os) { *os << c.what; }

class KeyHitch : public TowRoundBend, public ::testing::WithParamInterface<FarTrailer> {};

TEST_P(KeyHitch, NeitherBodyFlipsNorFlies) {
    trailer->transform()->SetPosition(GetParam().position);
    trailer->transform()->SetEulerAngles({0, GetParam().heading, 0});
    Seconds(1);
    ASSERT_EQ(Joint(), nullptr);
    Rigidbody* truckBody = truck->gameObject()->GetComponent<Rigidbody>();
    Rigidbody* trailerBody = hitch->trailerRb.Get();
    ASSERT_TRUE(truckBody && trailerBody);
    const float truckHeight = truck->transform()->position().y;

    truckBody->SetVelocity(truck->transform()->forward() * GetParam().rolling);
    PressT();
    ASSERT_NE(Joint(), nullptr) << "the key hitches a ready trailer";
    float leastUp = 1, fastest = 0, highest = 0;
    for (int f = 0; f < 60 * 3; ++f) {
        Frames();
        for (const Transform* t : {truck->transform(), trailer->transform()}) leastUp = std::min(leastUp, t->up().y);
        fastest = std::max({fastest, glm::length(truckBody->velocity()), glm::length(trailerBody->velocity())});
        highest = std::max(highest, truck->transform()->position().y - truckHeight);
    }
    EXPECT_GT(leastUp, 0.98f) << "both stay on their wheels";
    EXPECT_LT(fastest, GetParam().rolling + 1.f) << "m/s: neither is thrown";
    EXPECT_LT(highest, 0.2f) << "m: the truck is not lifted";
    ASSERT_TRUE(Joint()->IsConnected());
    EXPECT_LT(glm::length(truck->transform()->TransformPoint(kHitch) - trailer->transform()->TransformPoint(kKingpin)),
              0.02f);
    EXPECT_NEAR(Heading(*trailer->transform()), Heading(*truck->transform()), 1.f) << "in line behind the truck";
}

INSTANTIATE_TEST_SUITE_P(Distances, KeyHitch,
                         ::testing::Values(FarTrailer{"a metre short", {0, 0.32f, -6.6f}, 0},
                                           FarTrailer{"14 m behind", {0, 0.32f, -19.6f}, 0},
                                           FarTrailer{"40 m behind", {0, 0.32f, -45.6f}, 0},
                                           FarTrailer{"14 m off to the side, across", {14, 0.32f, -8}, 90},
                                           FarTrailer{"ahead of the truck, facing it", {0, 0.32f, 14}, 180},
                                           FarTrailer{"14 m behind, the truck rolling on", {0, 0.32f, -19.6f}, 0, 3}));

}  // namespace
}  // namespace wt
