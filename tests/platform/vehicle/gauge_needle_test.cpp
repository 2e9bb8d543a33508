/*
 * Tests a dial needle in stages: the mapping from value to angle, the needle with no vehicle, its
 * easing towards a standing vehicle's idle speed, its target for set inputs, and a car driven up
 * through the gears. Needle() builds the object under test and PointsAt() reads the angle back
 * from its transform. The dials sweep 270 degrees, from 135 at zero to -135 at full scale.
 */
#include "driving_fixture.h"
#include "vehicle_test_support.h"

#include "platform/vehicle/gauge_needle.h"
#include "platform/vehicle/powertrain.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace wt;
using namespace wt::test;

namespace {

// Where a picture that points up at rest points now: degrees about z, anticlockwise, -180..180.
float PointsAt(const Transform& t) {
    const Vector3 up = t.localRotation * Vector3(0, 1, 0);
    // A turn of +90 degrees carries up (0, 1) to (-1, 0), and atan2(1, 0) is 90: negating x makes
    // anticlockwise positive.
    return glm::degrees(std::atan2(-up.x, up.y));
}

GaugeNeedle* Needle(GaugeReading reading, float fullScale) {
    GameObject* go = CreateGameObject(reading == GaugeReading::Speed ? "SpeedNeedle" : "RevsNeedle");
    auto* n = go->AddComponent<GaugeNeedle>();
    n->reading = reading;
    n->fullScale = fullScale;
    return n;
}

TEST(NeedleAngle, SweepsFromTheZeroMarkToTheFullMarkAndStopsThere) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // 50 of 200 is a quarter of the sweep: 135 - 0.25 * 270 = 67.5. Values beyond either end stop
    // at that end's mark; a NaN value or a full scale of 0 must give the zero mark.
    struct Case {
        float value, fullScale, angle;
    } cases[] = {{0, 200, 135},    {200, 200, -135}, {100, 200, 0},   {50, 200, 67.5f},
                 {260, 200, -135}, {-20, 200, 135},  {nan, 200, 135}, {40, 0, 135}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(NeedleAngle(c.value, c.fullScale, 135, -135), c.angle) << c.value << " of " << c.fullScale;
}

class GaugeNeedleTest : public VehicleTest {};

TEST_F(GaugeNeedleTest, WithoutAVehicleBothNeedlesLieAtZero) {
    GaugeNeedle* speed = Needle(GaugeReading::Speed, 200);
    GaugeNeedle* revs = Needle(GaugeReading::Revs, 8000);
    // Turned away from the zero mark first, so the test passes only if the component itself puts
    // the needles back.
    for (GaugeNeedle* n : {speed, revs}) n->transform()->SetLocalEulerAngles({0, 0, -40});
    Frames(30);
    for (GaugeNeedle* n : {speed, revs}) {
        EXPECT_EQ(n->shown(), 0.f);
        EXPECT_NEAR(PointsAt(*n->transform()), 135, 1e-3) << n->gameObject()->name;
    }
}

TEST_F(GaugeNeedleTest, TheRevCounterEasesUpToIdleOnceThereIsAVehicle) {
    GaugeNeedle* speed = Needle(GaugeReading::Speed, 200);
    GaugeNeedle* revs = Needle(GaugeReading::Revs, 8000);
    CreateGameObject("Truck")->AddComponent<VehicleController>();  // standing: not on the road
    // 800 rpm on an 8000 dial is a tenth of the sweep: 135 - 27 = 108 degrees. The test sets no
    // idle speed, so it relies on the vehicle's default being 800.
    const float idleAngle = 135 - 270 * 800.f / 8000;
    Frames(1);
    const float first = PointsAt(*revs->transform());
    EXPECT_LT(first, 135);
    EXPECT_GT(first, idleAngle + 5) << "one frame moves it only part of the way";
    Frames(60);
    EXPECT_NEAR(PointsAt(*revs->transform()), idleAngle, 0.05);
    EXPECT_NEAR(PointsAt(*speed->transform()), 135, 1e-3);
}

TEST_F(GaugeNeedleTest, TheRevCounterShowsTheEngineIdlingOrRevvedInNeutral) {
    // Standing still, off the road: the wheels do not turn the engine, the gas revs it only in neutral.
    struct Case {
        const char* what;
        bool neutral;
        float throttle;
        bool canControl;
        float fullScale;
        float rpm;
    } cases[] = {
        {"in gear with the gas down it idles", false, 1, true, 8000, 800},
        {"neutral without gas idles", true, 0, true, 8000, 800},
        {"neutral with half gas", true, 0.5f, true, 8000, 3400},
        {"neutral with full gas reaches the red line", true, 1, true, 8000, 6000},
        {"neutral with the player's control off idles", true, 1, false, 8000, 800},
        {"a dial short of the red line is held at its end", true, 1, true, 5000, 5000},
    };
    auto* car = CreateGameObject("Car")->AddComponent<VehicleController>();
    car->idleRpm = 800;
    car->redlineRpm = 6000;
    GaugeNeedle* revs = Needle(GaugeReading::Revs, 8000);
    for (const Case& c : cases) {
        car->NGear = c.neutral;
        car->throttleInput = c.throttle;
        car->canControl = c.canControl;
        revs->fullScale = c.fullScale;
        // Target() is asked directly, so no frames run and easing plays no part. Half gas in
        // neutral lies midway from idle to red line: 800 + 0.5 * (6000 - 800) = 3400.
        EXPECT_NEAR(revs->Target(car), c.rpm, 1.f) << c.what;
    }
}

class GaugeNeedleDriving : public DrivingTest {};

TEST_F(GaugeNeedleDriving, SpeedNeedleReadsTheSpeedAndRevsFallAtEachUpshift) {
    Ground();
    VehicleController* car = Car();
    GaugeNeedle* speed = Needle(GaugeReading::Speed, 200);
    GaugeNeedle* revs = Needle(GaugeReading::Revs, 8000);
    // Without easing, the shown revs can be compared with the gear sampled in the same frame.
    speed->smoothTime = revs->smoothTime = 0;
    Seconds(0.5f);
    car->throttleInput = 1;
    struct Sample {
        int gear;
        float rpm;
    };
    std::vector<Sample> samples;
    for (int i = 0; i < 8 * 60; ++i) {
        Frames();
        samples.push_back({car->currentGear, revs->shown()});
        EXPECT_GE(revs->shown(), car->idleRpm);
        if (!car->changingGear) {
            EXPECT_LT(car->powertrain().Rpm(car->currentGear, car->speedKmh() / 3.6f), car->redlineRpm)
                << "the gearbox shifts up before the red line";
        }
    }
    const float kmh = std::fabs(car->speedKmh());
    ASSERT_GT(kmh, 40.f);
    // One degree is 200 / 270, about 0.74 km/h on this dial.
    EXPECT_NEAR(PointsAt(*speed->transform()), NeedleAngle(kmh, 200, 135, -135), 1.f) << kmh << " km/h";

    // Each gear left for the next: the revs climbed through it, and the next gear starts lower.
    int upshifts = 0;
    size_t start = 0;
    // Goes one step past the last sample to close the final run of equal gears; both conditions
    // test i against the size before reading samples[i]. A downshift starts a new run but is not
    // counted.
    for (size_t i = 1; i <= samples.size(); ++i) {
        if (i < samples.size() && samples[i].gear == samples[start].gear) continue;
        if (i < samples.size() && samples[i].gear > samples[start].gear) {
            ++upshifts;
            const size_t settled = std::min(start + 3, i - 1);  // a frame or two for the needle to catch the shift
            EXPECT_GT(samples[i - 1].rpm, samples[settled].rpm + 300) << "gear " << samples[start].gear;
            const float after = samples[std::min(i + 3, samples.size() - 1)].rpm;
            EXPECT_LT(after, samples[i - 1].rpm - 500) << "upshift to gear " << samples[i].gear;
        }
        start = i;
    }
    // The checks in the loop run only at an upshift, so without this a car stuck in one gear would
    // pass them.
    EXPECT_GE(upshifts, 2);
}

}  // namespace
