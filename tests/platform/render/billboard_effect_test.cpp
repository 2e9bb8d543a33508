/*
 * Checks particle effects in two stages: Emit turns an effect and a clock time into a list of
 * billboards, and FitAdditiveToView then adjusts such a list in place for an eye position and
 * focal length. The first tests cover emission: repeatability, bounds of motion, blending by style
 * and limits on the count. The later ones cover the view stage, where light fades near the eye,
 * billboards can be removed and their size on screen is capped. NearFade, the fade curve, is also
 * tested by itself.
 */
#include <gtest/gtest.h>

#include "platform/render/billboard_effect.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <tuple>

using namespace wt;

namespace {

const Quaternion kUpright = IdentityRotation();

// Rotation and the vector of ones are held fixed, so results differ only by effect, time and
// origin.
std::vector<Billboard> Emit(const BillboardEffect& e, float time, Vector3 origin = Vector3(0.f)) {
    std::vector<Billboard> out;
    e.Emit(time, origin, kUpright, Vector3(1.f), out);
    return out;
}

TEST(BillboardEffect, AStreamHasItsCountAndIsTheSameAtTheSameTime) {
    BillboardEffect fire;
    fire.style = BillboardStyle::Fire;
    fire.count = 24;
    const auto a = Emit(fire, 3.7f), b = Emit(fire, 3.7f);
    ASSERT_EQ(a.size(), 24u);
    // Compared without tolerance: emission must depend on the time given, not on earlier calls.
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].position, b[i].position);
    EXPECT_NE(Emit(fire, 3.8f)[0].position, a[0].position) << "particles move on with the clock";
}

TEST(BillboardEffect, ParticlesLeaveAlongTheUpAxisAndStayNearTheSource) {
    BillboardEffect smoke;
    smoke.style = BillboardStyle::Smoke;
    smoke.speed = 2;
    smoke.spread = 0.5f;
    smoke.lifetime = 1.5f;
    // The times run from the very start to 7.3 s, well past four lifetimes of 1.5 s, so the bounds
    // must also hold once particles have been renewed.
    for (float t : {0.f, 0.4f, 1.1f, 7.3f})
        for (const Billboard& b : Emit(smoke, t, {10, 0, 0})) {
            EXPECT_GE(b.position.y, 0.f);
            // At most a lifetime of rising (with a little lift) and of drifting sideways.
            EXPECT_LE(b.position.y, 1.5f * 2.f * 1.2f + 0.6f);
            // Drift is measured from the source at x = 10 and may reach 1.5 s * 0.5 = 0.75 m; the
            // rise above may reach 3.6 + 0.6 = 4.2 m.
            EXPECT_LE(glm::length(Vector2(b.position.x - 10, b.position.z)), 1.5f * 0.5f + 1e-4f);
        }
}

TEST(BillboardEffect, WaterFallsBackUnderGravity) {
    BillboardEffect water;
    water.style = BillboardStyle::Water;
    water.speed = 3;
    water.lifetime = 2;
    bool fell = false;
    // One drop below the source is enough. At 9.8 m/s², a drop sent up at 3 m/s is back at its
    // start after about 0.6 s, well within the 2 s lifetime.
    for (const Billboard& b : Emit(water, 5.f)) fell |= b.position.y < 0;
    EXPECT_TRUE(fell) << "after 2 s at 3 m/s up, gravity has brought the oldest drops below the nozzle";
}

TEST(BillboardEffect, OnlyGlowsAndFireAddLight) {
    BillboardEffect e;
    for (auto [style, additive] : {std::pair{BillboardStyle::Glow, true},
                                   {BillboardStyle::Fire, true},
                                   {BillboardStyle::Water, false},
                                   {BillboardStyle::Smoke, false},
                                   {BillboardStyle::Confetti, false}}) {
        // The same effect is reused, so blending must follow the current style.
        e.style = style;
        EXPECT_EQ(e.additive(), additive);
    }
}

TEST(BillboardEffect, ACountOutOfRangeIsHeldToLimits) {
    BillboardEffect e;
    e.style = BillboardStyle::Confetti;
    // Held at both ends: -5 yields no billboards and a million yields 4096, which bounds the work
    // of a bad setting.
    e.count = -5;
    EXPECT_TRUE(Emit(e, 1).empty());
    e.count = 1000000;
    EXPECT_EQ(Emit(e, 1).size(), 4096u);
}

TEST(BillboardEffect, NearFadeKeepsAllLightFromThreeSizesAndNoneWithinOne) {
    // {distance, size, light kept}
    for (auto [distance, size, kept] : {std::tuple{0.f, 3.f, 0.f},
                                        {3.f, 3.f, 0.f},
                                        {4.5f, 3.f, 0.15625f},
                                        {6.f, 3.f, 0.5f},
                                        {9.f, 3.f, 1.f},
                                        {90.f, 3.f, 1.f},
                                        {2.f, 0.5f, 1.f},
                                        {1.f, 0.f, 1.f}})
        EXPECT_NEAR(NearFade(distance, size), kept, 1e-5f) << distance << " m from a billboard " << size << " m across";
    float last = 0;
    // Steps of 0.25 are exact in floating point, so the sweep does reach 9 m.
    for (float d = 3; d <= 9; d += 0.25f) {
        const float f = NearFade(d, 3);
        EXPECT_GE(f, last) << "light comes back steadily as the eye draws away, at " << d << " m";
        last = f;
    }
}

TEST(BillboardEffect, AGlowFadesAsTheEyeComesNearAndIsGoneInsideIt) {
    BillboardEffect glow;
    glow.style = BillboardStyle::Glow;
    glow.color = Color{1.f, 0.8f, 0.2f, 0.5f};
    glow.count = 4;
    glow.size = 3;
    glow.speed = 3;
    const float focal = 1.f / std::tan(glm::radians(30.f));  // a 60 degree view
    // Sums alpha over the list, so a removed billboard counts as no light.
    const auto light = [](const std::vector<Billboard>& parts) {
        float sum = 0;
        for (const Billboard& b : parts) sum += b.color.a;
        return sum;
    };
    const auto full = Emit(glow, 2.f);
    ASSERT_EQ(full.size(), 4u);
    auto seen = full;
    FitAdditiveToView(seen, {0, 1.5f, -40}, focal);
    ASSERT_EQ(seen.size(), full.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_FLOAT_EQ(seen[i].color.a, full[i].color.a) << "from afar a glow is drawn as it is";
        EXPECT_FLOAT_EQ(seen[i].size, full[i].size);
    }
    // Starts above the full sum because 12 m is four sizes away, where nothing need have faded yet
    // and a strict comparison with the full light could fail.
    float last = light(full) + 1;
    for (float d : {12.f, 8.f, 6.f, 4.f}) {
        // Starts again from the unfaded list; fitting edits in place, and fades would otherwise
        // pile up from one distance to the next.
        seen = full;
        FitAdditiveToView(seen, {0, 1.5f, -d}, focal);
        EXPECT_LT(light(seen), last) << "nearer, less light, at " << d << " m";
        last = light(seen);
    }
    seen = full;
    FitAdditiveToView(seen, {0, 1.5f, 0.5f}, focal);
    // Billboards without light are removed from the list, not left in it with zero alpha.
    EXPECT_TRUE(seen.empty()) << "an eye inside the glow sees none of it";
}

TEST(BillboardEffect, NoAdditiveBillboardCoversMoreThanItsShareOfTheView) {
    // A narrow (zoomed) view: at full light, a 3 m glow 12 m away would fill more than the view's height.
    const float focal = 10;
    // Share of the view's height is size * focal / (2 * distance). The near glow would take 3 * 10
    // / 24 = 1.25, so the 0.25 cap shrinks it to 0.6 m; the far one takes 30 / 800 = 0.0375 and is
    // left alone.
    std::vector<Billboard> parts{{Vector3(0, 0, 12), 3.f, Color{1, 1, 1, 0.4f}},
                                 {Vector3(0, 0, 400), 3.f, Color{1, 1, 1, 0.4f}}};
    FitAdditiveToView(parts, Vector3(0.f), focal, 0.25f);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_NEAR(parts[0].size * focal / (2.f * 12.f), 0.25f, 1e-5f) << "held to a quarter of the view's height";
    EXPECT_FLOAT_EQ(parts[0].color.a, 0.4f) << "three sizes away and more, its light is all kept";
    EXPECT_FLOAT_EQ(parts[1].size, 3.f) << "a far glow, small in the view, keeps its size";
}

}  // namespace
