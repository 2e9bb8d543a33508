// Aiming the hose nozzle and the crane arm with the on-screen stick.
#include <gtest/gtest.h>

#include "missions/register_mission_parts.h"
#include "missions/rotate_firehose.h"
#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/register_types.h"
#include "platform/core/transform.h"
#include "platform/ui/joystick.h"
#include "platform/ui/register_types.h"

#include <cmath>
#include <string>

namespace wt {
namespace {

// Degrees apart, the short way round.
float AngleBetween(float a, float b) { return std::fabs(std::remainder(a - b, 360.f)); }

// One stick and one nozzle serve a whole test: set the axes, run some frames, then read the
// component's two rotation values and the local angles of its transform.
class HoseAim : public ::testing::Test {
protected:
    HoseAim() {
        Log::SetStderrEnabled(false);
        RegisterCoreTypes();
        RegisterUiTypes();
        RegisterSprayTypes();
        stick = CreateGameObject("Aim")->AddComponent<Joystick>();
        // Carried by a truck that is turned, so that only local angles come out right.
        GameObject* truck = CreateGameObject("Truck");
        truck->transform()->SetLocalEulerAngles(Vector3(0, 30, 0));
        aim = CreateGameObject("Nozzle", truck->transform())->AddComponent<RotateFirehose>();
        aim->lookjoystick = stick;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60.0);
    }

    // Angles are compared the short way round because the same turn can be read back as -20 or
    // 340; a plain difference of 360 would fail a correct pose.
    void ExpectLocalAngles(Vector3 expected, const std::string& what) const {
        const Vector3 found = aim->transform()->localEulerAngles();
        for (int i = 0; i < 3; ++i)
            EXPECT_LT(AngleBetween(found[i], expected[i]), 1e-3f)
                << what << ": angle "
                << "xyz"[i] << " is " << found[i] << ", expected " << expected[i];
    }

    // Members are constructed before the constructor's body runs, so the engine already exists
    // when the first object is created there.
    Engine engine;
    Joystick* stick = nullptr;
    RotateFirehose* aim = nullptr;
};

TEST_F(HoseAim, TheStickTurnsTheAimWithinItsRanges) {
    struct Case {
        const char* what;
        bool crane;
        float sensitivity;
        float h, v;
        int frames;  // of 1/60 s
        float xrotation, yrotation;
        Vector3 localAngles;
    };
    // A full push changes a rotation value by sensitivity times seconds, with the sign reversed:
    // 100 * 35/60 gives -58.3333. The rows hold xrotation to -60..20 and yrotation to -45..45. The
    // hose expects local angles (0, -x, -y), the crane (-x, y, 0). In the last row 100 * 0.5 * 0.5
    // s is 25 on both axes, so x stops at 20 while y reaches -25.
    const Case cases[] = {
        {"hose, up, not there yet", false, 100, 0, 1, 35, -58.3333f, 0, {0, 58.3333f, 0}},
        {"hose, up, 0.6 s", false, 100, 0, 1, 36, -60, 0, {0, 60, 0}},
        {"hose, up, held on", false, 100, 0, 1, 90, -60, 0, {0, 60, 0}},
        {"hose, down, 0.2 s", false, 100, 0, -1, 12, 20, 0, {0, -20, 0}},
        {"hose, down, held on", false, 100, 0, -1, 60, 20, 0, {0, -20, 0}},
        {"hose, right, 0.45 s", false, 100, 1, 0, 27, 0, -45, {0, 0, 45}},
        {"hose, left, held on", false, 100, -1, 0, 60, 0, 45, {0, 0, -45}},
        {"hose, half speed", false, 50, 1, 0, 30, 0, -25, {0, 0, 25}},
        {"crane, up, held on", true, 100, 0, 1, 60, -60, 0, {60, 0, 0}},
        {"crane, right, held on", true, 100, 1, 0, 60, 0, -45, {0, -45, 0}},
        {"crane, half right and down", true, 100, 0.5f, -0.5f, 30, 20, -25, {-20, -25, 0}},
    };
    for (const Case& c : cases) {
        aim->Carpick = c.crane;
        aim->mousesensitivity = c.sensitivity;
        // The same component runs through the whole table, so without this reset a row would start
        // from the angles the row before left behind.
        aim->xrotation = aim->yrotation = 0;
        stick->SetAxes(c.h, c.v);
        Frames(c.frames);
        EXPECT_NEAR(aim->xrotation, c.xrotation, 1e-3f) << c.what;
        EXPECT_NEAR(aim->yrotation, c.yrotation, 1e-3f) << c.what;
        ExpectLocalAngles(c.localAngles, c.what);
    }
}

TEST_F(HoseAim, APausedGameLeavesTheAimWhereItIs) {
    // Six frames at this slant end well inside both ranges, so a change during the pause could not
    // be hidden by a limit.
    stick->SetAxes(0.6f, 0.8f);
    Frames(6);
    const float x = aim->xrotation, y = aim->yrotation;
    const Quaternion pose = aim->transform()->localRotation;
    Time::SetTimeScale(0);
    Frames(30);
    EXPECT_EQ(aim->xrotation, x);
    EXPECT_EQ(aim->yrotation, y);
    EXPECT_EQ(aim->transform()->localRotation, pose);
    Time::SetTimeScale(1);
    // One running frame must lower xrotation again, which shows that the pause held the aim and
    // that the stick was still pushed.
    Frames(1);
    EXPECT_LT(aim->xrotation, x);
}

TEST_F(HoseAim, TheAimHoldsWhenTheStickIsLetGoOrGone) {
    aim->xrotation = -10;  // start values from the scene
    aim->yrotation = 5;
    Frames(3);
    EXPECT_EQ(aim->xrotation, -10);
    EXPECT_EQ(aim->yrotation, 5);
    ExpectLocalAngles({0, 10, -5}, "from the start values");

    // Six frames of full push are 0.1 s, which takes xrotation from -10 to -20; the released stick
    // must then leave it there.
    stick->SetAxes(0, 1);
    Frames(6);
    stick->SetAxes(0, 0);
    Frames(6);
    EXPECT_NEAR(aim->xrotation, -20, 1e-3f);
    ExpectLocalAngles({0, 20, -5}, "let go");

    // A hidden stick reads nothing, and an inactive nozzle keeps its angles.
    stick->SetAxes(1, 0);
    stick->gameObject()->SetActive(false);
    Frames(6);
    aim->gameObject()->SetActive(false);
    Frames(6);
    aim->gameObject()->SetActive(true);
    // Had the hidden stick still been read, its push to the right would have moved yrotation away
    // from 5 by now.
    Frames(1);
    EXPECT_NEAR(aim->xrotation, -20, 1e-3f);
    EXPECT_EQ(aim->yrotation, 5);

    aim->lookjoystick = nullptr;
    Frames(3);
    EXPECT_NEAR(aim->xrotation, -20, 1e-3f);
    ExpectLocalAngles({0, 20, -5}, "without a stick");
}

TEST_F(HoseAim, TheStickIsReadAsItReports) {
    stick->deadZone = 0.2f;
    // Both axes are below the dead zone of 0.2, so even half a second of this push must leave
    // exact zeros.
    stick->SetAxes(0.1f, 0.1f);
    Frames(30);
    EXPECT_EQ(aim->xrotation, 0);
    EXPECT_EQ(aim->yrotation, 0);
    // Snapped, a slight sideways lean is no lean at all, and the push is a full one.
    stick->snapX = stick->snapY = true;
    stick->SetAxes(0.05f, 0.5f);
    // Twelve frames are 0.2 s: a push snapped to 1 gives -20, where the raw 0.5 would give only
    // -10.
    Frames(12);
    EXPECT_NEAR(aim->xrotation, -20, 1e-3f);
    EXPECT_EQ(aim->yrotation, 0);
}

}  // namespace
}  // namespace wt
