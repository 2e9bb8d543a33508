/*
 * Plays small looping and one-shot decorations on simulated time and compares scale or angle with
 * values known for given moments. A table of timelines drives the looping ones through normal play
 * and through a pause; other tests cover hiding, legs started by name and a scene file.
 * Decorations are mostly created through the type registry by name and get one frame before the
 * clock of a test starts, so times count from that frame. Objects made in a loop are destroyed and
 * a frame is run before the next one.
 */
#include "platform/tween/tween_fixture.h"

#include "missions/punch_scale.h"
#include "missions/register_mission_parts.h"
#include "missions/rotate_full.h"
#include "missions/rotate_to_anim.h"
#include "missions/scale_in_out.h"
#include "platform/core/scene_manager.h"

#include <filesystem>
#include <functional>

using namespace wt;
using namespace wt::test;

namespace {

using Read = std::function<float(const GameObject&)>;
const Read kScale = [](const GameObject& g) { return g.transform()->localScale.x; };
// Read as a signed angle, so that a swing to the other side gives -80 and not 280.
const Read kAngle = [](const GameObject& g) { return SignedAngle(g.transform()->localEulerAngles().z); };

struct Timeline {
    const char* type;
    Read read;
    bool angle;
    std::vector<std::pair<double, float>> at;  // seconds after it starts -> value
};

// The scale goes from 1 to 1.2 and back, 1 s each way. The swing needs 1.5 s from 0 to 80, then
// 1.5 s for each crossing between 80 and -80, so it is at -80 at 3, 6 and 12 s. The full turn
// makes 36 degrees a second: 7.5 s is 270, read as -90, and 25 s is 900, two turns and 180.
const Timeline kTimelines[] = {
    {"ScaleInOut", kScale, false, {{0.5, 1.1f}, {1, 1.2f}, {1.5, 1.1f}, {2, 1}, {3, 1.2f}, {4, 1}, {9, 1.2f}, {10, 1}}},
    {"RotateToAnim", kAngle, true, {{0.75, 40}, {1.5, 80}, {2.25, 0}, {3, -80}, {4.5, 80}, {6, -80}, {12, -80}}},
    {"RotateFull", kAngle, true, {{2.5, 90}, {5, 180}, {7.5, -90}, {10, 0}, {12.5, 90}, {25, 180}}},
};

}  // namespace

class DecorAnimations : public TweenTest {
protected:
    DecorAnimations() { RegisterDecorTypes(); }
    // An object carrying the named decoration, with its first frame run.
    GameObject* Decorated(const char* type, Transform* parent = nullptr) {
        GameObject* go = Make(type, parent);
        const TypeDesc* d = TypeRegistry::Get().Find(type);
        // Throws because the fatal gtest assertions can't be used in a function that returns a
        // value.
        if (!d || !d->create) throw std::runtime_error(std::string("not registered: ") + type);
        go->AddComponent(d->create());
        Frames(1);
        return go;
    }
    // The difference of two angles is wrapped before it is compared, so a half turn read as -180
    // still matches an expected 180.
    static void ExpectValue(const Timeline& t, const GameObject& go, float expected, double at) {
        const float v = t.read(go);
        if (t.angle)
            EXPECT_NEAR(SignedAngle(v - expected), 0, 1e-3) << "at " << at << " s";
        else
            EXPECT_NEAR(v, expected, 1e-5) << "at " << at << " s";
    }
};

TEST_F(DecorAnimations, EachDecorationFollowsItsTimeline) {
    for (const Timeline& t : kTimelines) {
        SCOPED_TRACE(t.type);
        GameObject* go = Decorated(t.type);
        double now = 0;
        for (auto [seconds, value] : t.at) {
            // The table holds times from the start, so only the gap since the last check is
            // played: from 1.5 to 2.25 s that is 0.75 s.
            Seconds(seconds - now);
            now = seconds;
            ExpectValue(t, *go, value, seconds);
        }
        // After many legs there must still be a single tween on the object; legs that piled up
        // would show here.
        EXPECT_EQ(Tween::Count(*go), 1);
        Destroy(go);
        Frames(1);
    }
}

TEST_F(DecorAnimations, ThePulseLandsExactlyOnItsEnds) {
    GameObject* go = Decorated("ScaleInOut");
    for (int leg = 1; leg <= 6; ++leg) {
        Seconds(1);
        // Compared exactly and on all three axes, so that no error builds up over the legs: odd
        // ones end on 1.2, even ones on 1.
        EXPECT_EQ(go->transform()->localScale, Vector3(leg % 2 ? 1.2f : 1.f)) << "leg " << leg;
    }
}

TEST_F(DecorAnimations, NothingMovesWhileTheGameIsPausedAndTheTimelineResumesAfter) {
    for (const Timeline& t : kTimelines) {
        SCOPED_TRACE(t.type);
        GameObject* go = Decorated(t.type);
        // The first entry of each timeline lies in mid-motion, where the value would visibly
        // change if the pause let time through.
        Seconds(t.at[0].first);
        const float held = t.read(*go);
        Time::SetTimeScale(0);
        for (int i = 0; i < 4; ++i) {
            Seconds(1);
            EXPECT_EQ(t.read(*go), held);
        }
        Time::SetTimeScale(1);
        Seconds(t.at[1].first - t.at[0].first);
        ExpectValue(t, *go, t.at[1].second, t.at[1].first);
        Destroy(go);
        Frames(1);
    }
}

TEST_F(DecorAnimations, AHiddenSwingHoldsAndGoesOnWhenShownAgain) {
    GameObject* panel = Make("Panel");
    GameObject* go = Decorated("RotateToAnim", panel->transform());
    Seconds(0.75);
    panel->SetActive(false);
    Seconds(5);
    EXPECT_NEAR(ZAngle(*go), 40, 1e-3);
    panel->SetActive(true);
    // The swing was hidden halfway through its first leg, so the other half brings it to 80. Had
    // the 5 hidden seconds counted, it would be at 6.5 s, between -80 and 80.
    Seconds(0.75);
    EXPECT_NEAR(ZAngle(*go), 80, 1e-3);
    Seconds(1.5);
    EXPECT_NEAR(ZAngle(*go), -80, 1e-3);
}

TEST_F(DecorAnimations, TheCompletionNamesReachTheLegsByName) {
    struct Case {
        const char* type;
        const char* method;
        Read read;
        double legTime;
        float end;
    };
    const Case cases[] = {
        {"RotateToAnim", "RotateBack", kAngle, 1.5, -80},
        {"RotateToAnim", "RotateIn", kAngle, 1.5, 80},
        {"ScaleInOut", "ScaleIn", kScale, 1, 1.2f},
        {"ScaleInOut", "ScaleBack", kScale, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        GameObject* go = Decorated(c.type);
        // Starts between the two ends, so growing and shrinking both have a distance to cover.
        go->transform()->localScale = Vector3(1.1f);
        // The result is the number of receivers: one component must answer to the name.
        EXPECT_EQ(go->SendMessage(c.method), 1);
        Seconds(c.legTime);
        EXPECT_NEAR(c.read(*go), c.end, 1e-3);
        Destroy(go);
        Frames(1);
    }
}

class DecorPunch : public DecorAnimations {};

TEST_F(DecorPunch, EveryShowingPlaysAPunchThatEndsOnTheScaleBefore) {
    GameObject* go = Make("Badge");
    go->transform()->localScale = {0.8f, 0.8f, 1};
    // Hidden before the component is added, so the first punch belongs to the first pass of the
    // loop.
    go->SetActive(false);
    go->AddComponent<PunchScale>();
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        go->SetActive(true);
        Seconds(0.05);
        EXPECT_GT(go->transform()->localScale.x, 2.f);
        EXPECT_EQ(go->transform()->localScale.z, 1.f);
        // Brings the showing to 0.3 s, when the punch must be over, its tween gone and the scale
        // exactly back.
        Seconds(0.25);
        EXPECT_EQ(go->transform()->localScale, Vector3(0.8f, 0.8f, 1));
        EXPECT_EQ(Tween::Count(*go), 0);
        go->SetActive(false);
        Seconds(1);
    }
}

TEST_F(DecorPunch, HiddenMidPunchAndShownAgainItSettlesOnTheScaleBeforeTheFirst) {
    GameObject* go = Make("Badge");
    go->AddComponent<PunchScale>();
    Seconds(0.05);
    EXPECT_NE(go->transform()->localScale.x, 1.f);
    go->SetActive(false);
    Seconds(0.5);
    go->SetActive(true);
    Seconds(0.25);
    // A punch resumed after its first 0.05 s would be finished by now. Still being off 1 shows
    // that it began anew and needs its full 0.3 s.
    EXPECT_NE(go->transform()->localScale.x, 1.f);
    Seconds(0.05);
    EXPECT_EQ(go->transform()->localScale, Vector3(1));
}

TEST_F(DecorAnimations, ASceneFilePlacesThemByName) {
    const auto file = std::filesystem::path(WT_SOURCE_DIR) / "tests/missions/fixtures/decorations.json";
    // LoadFileNow returns an error text; an empty one means the scene was loaded.
    ASSERT_EQ(engine.scenes().LoadFileNow(file, "Decorations"), "");
    GameObject* badge = FindByPath("Canvas/Menu/Badge");
    ASSERT_NE(badge, nullptr);
    badge->SetActive(true);
    Frames(1);
    // At 1.5 s the rays have turned 1.5 * 36 = 54 degrees, the star is at its first end, the
    // button is halfway back at 1.1 and the badge's punch is long over.
    Seconds(1.5);
    EXPECT_NEAR(ZAngle(*FindByPath("Canvas/Menu/Rays")), 54, 1e-3);
    EXPECT_NEAR(ZAngle(*FindByPath("Canvas/Menu/Star")), 80, 1e-3);
    EXPECT_NEAR(FindByPath("Canvas/Menu/Play")->transform()->localScale.x, 1.1f, 1e-5);
    EXPECT_EQ(badge->transform()->localScale, Vector3(1));
    EXPECT_EQ(Tween::Count(*badge), 0);
}
