// The chase eye against the physics world: brought in before something solid
// in its line of sight, and never by what it frames or by a trigger.
#include "platform/physics/physics_fixture.h"

#include "platform/core/solid_sweep.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/cut_scene_camera.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace wt;
using namespace wt::test;

namespace {

constexpr float kFrame = 1.f / 60.f;

void ExpectNear(Vector3 a, Vector3 b, const std::string& what) {
    EXPECT_NEAR(glm::length(a - b), 0.f, 1e-3f)
        << what << ": (" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y << ", " << b.z << ")";
}

bool Inside(const GameObject& box, Vector3 size, Vector3 p) {
    const Vector3 d = glm::abs(p - box.transform()->position());
    return d.x < size.x / 2 && d.y < size.y / 2 && d.z < size.z / 2;
}

// A truck at the origin heading +z, a body of its own. With the default chase spot the eye wants to be
// at (0, 3.5, -9), looking at (0, 1.2, 0).
class ChaseEyeClearance : public PhysicsTest {
protected:
    ChaseEyeClearance() {
        Ground();
        truck = Box("Truck", {0, 1, 0}, {2.4f, 2, 6}, Body::Kinematic);
        cam.view = plain.view = CameraView::Chase;
        passBy.push_back(truck);
    }

    // One frame of both cameras, the cleared one asking the physics world.
    void Frame(float dt = kFrame) {
        cam.Follow({0, 0, 0}, IdentityRotation(), dt, nullptr, {}, {SolidSweep::Current(), passBy});
        plain.Follow({0, 0, 0}, IdentityRotation(), dt);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    float FromLook(const Camera& c) const { return glm::length(c.eyePosition() - kLook); }

    const Vector3 kLook{0, 1.2f, 0};
    const Vector3 kPlainEye{0, 3.5f, -9};
    GameObject* truck = nullptr;
    std::vector<const GameObject*> passBy;
    Camera cam, plain;
};

TEST_F(ChaseEyeClearance, ItComesInAlongItsLineOfSightToJustInFrontOfABoxInTheWay) {
    ASSERT_NE(SolidSweep::Current(), nullptr) << "the physics system answers";
    const struct {
        const char* name;
        float z;            // the box's middle; it is 1 m deep, 6 m wide and high
        float eyeFromFace;  // how far in front of its near face the eye should be, in z
    } cases[] = {
        {"a wall across the line", -6, 0.3f},
        {"a wall right behind the truck: no nearer than 2 m", -1.5f, -1.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector3 size(6, 6, 1);
        GameObject* wall = Box("Wall", {0, 2, c.z}, size);
        Steps();
        Frame(0);
        Frames(30);
        const Vector3 eye = cam.eyePosition();
        ExpectNear(plain.eyePosition(), kPlainEye, "the plain eye");
        // On the plain eye's line of sight, looking the same way.
        const Vector3 line = glm::normalize(kPlainEye - kLook);
        ExpectNear(kLook + line * FromLook(cam), eye, "on the line of sight");
        ExpectNear(cam.eyeRotation() * Vector3(0, 0, 1), plain.eyeRotation() * Vector3(0, 0, 1), "same way");
        const float face = c.z + 0.5f;
        if (c.eyeFromFace > 0) {
            EXPECT_FALSE(Inside(*wall, size, eye));
            EXPECT_NEAR(eye.z - face, c.eyeFromFace, 0.05f) << "just in front of the wall";
        } else {
            EXPECT_NEAR(FromLook(cam), 2.f, 1e-4f);
        }
        Destroy(wall);
        Steps();
    }
}

TEST_F(ChaseEyeClearance, WithNothingSolidInTheWayTheEyeIsExactlyThePlainOne) {
    struct Case {
        const char* name;
        std::function<void()> build;
    };
    const Case cases[] = {
        {"nothing", [] {}},
        {"a post a little beside the line",
         [this] {
             Box("Post", {1, 2, -6}, {1, 6, 1});
         }},
        {"a trigger across the line",
         [this] {
             Box("Zone", {0, 2, -6}, {6, 6, 1}, Body::None, true);
         }},
        {"the followed body reaching across it",
         [this] {
             truck->GetComponent<BoxCollider>()->size = {2.4f, 6, 16};
         }},
        {"a collider below an object passed by, with no body",
         [this] {
             GameObject* rig = CreateGameObject("Rig");
             Box("Tail", {0, 2, -6}, {6, 6, 1}, Body::None, false, rig->transform());
             passBy.push_back(rig);
         }},
        {"a body jointed to it (passed by as the view frames it)",
         [this] {
             GameObject* trailer = Box("Trailer", {0, 2, -6}, {2.4f, 4, 6}, Body::Dynamic);
             trailer->GetComponent<Rigidbody>()->useGravity = false;
             passBy.push_back(trailer);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.build();
        Steps();
        Frame(0);
        for (int i = 0; i < 20; ++i) {
            Frame();
            ASSERT_EQ(cam.eyePosition(), plain.eyePosition()) << "frame " << i;
            ASSERT_EQ(cam.eyeRotation(), plain.eyeRotation()) << "frame " << i;
        }
        ExpectNear(cam.eyePosition(), kPlainEye, "the plain chase spot");
        EXPECT_EQ(cam.clearedSpot().distance, cam.chaseSpot().distance);
        EXPECT_EQ(cam.clearedSpot().height, cam.chaseSpot().height);
    }
}

TEST_F(ChaseEyeClearance, ItPullsInAtOnceAndEasesBackOutOnceTheWayIsClear) {
    Frame(0);
    Frames(10);
    ASSERT_EQ(cam.eyePosition(), plain.eyePosition());
    // A trailer dropped behind the truck: the very next frame the eye is in front of it.
    const Vector3 size(2.6f, 4, 8);
    GameObject* dropped = Box("Dropped", {0, 2, -8}, size, Body::Dynamic);
    Steps();
    Frame();
    EXPECT_FALSE(Inside(*dropped, size, cam.eyePosition())) << "not inside the trailer";
    EXPECT_LT(cam.eyePosition().z, -3.5f) << "but near it";
    const float in = FromLook(cam);

    // It is taken away: the eye goes back out, a little each frame, never back in.
    dropped->SetActive(false);
    Steps();
    float last = in, worstStep = 0;
    for (int i = 0; i < 30; ++i) {
        Frame();
        const float now = FromLook(cam);
        EXPECT_GE(now, last) << "frame " << i;
        worstStep = std::max(worstStep, now - last);
        last = now;
    }
    EXPECT_LT(worstStep, 0.15f) << "eased, no jump";
    EXPECT_GT(last - in, 0.5f) << "under way after half a second";
    EXPECT_GT(FromLook(plain) - last, 1.f) << "but not out yet";
    Frames(900);
    EXPECT_EQ(cam.eyePosition(), plain.eyePosition()) << "back on the plain eye exactly";

    // Back again: in at once.
    dropped->SetActive(true);
    Steps();
    Frame();
    EXPECT_NEAR(FromLook(cam), in, 0.01f);
}

TEST_F(ChaseEyeClearance, ACutSceneEndsWhereTheClearedEyeIs) {
    GameObject* wall = Box("Wall", {0, 2, -6}, {6, 6, 1});
    Steps();
    Frame(0);
    Frames(30);
    ASSERT_LT(FromLook(cam), FromLook(plain) - 2.f) << "the wall brought the eye in";
    CutSceneCamera shot;
    Vector3 eye;
    Quaternion rot;
    shot.EyeAt(shot.duration, {0, 0, 0}, IdentityRotation(), CutSceneCamera::EndOfShot(&cam), eye, rot);
    ExpectNear(eye, cam.eyePosition(), "the shot ends on the chase eye");
    ExpectNear(rot * Vector3(0, 0, 1), cam.eyeRotation() * Vector3(0, 0, 1), "looking the same way");
    // With the way clear, the chase spot as before.
    Destroy(wall);
    Steps();
    Frames(900);
    shot.EyeAt(shot.duration, {0, 0, 0}, IdentityRotation(), CutSceneCamera::EndOfShot(&cam), eye, rot);
    ExpectNear(eye, kPlainEye, "the plain spot");
}

}  // namespace
