#include <gtest/gtest.h>

#include "platform/render/billboard_effect.h"

#include <glm/geometric.hpp>

using namespace wt;

namespace {

const Quaternion kUpright = IdentityRotation();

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
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].position, b[i].position);
    EXPECT_NE(Emit(fire, 3.8f)[0].position, a[0].position) << "particles move on with the clock";
}

TEST(BillboardEffect, ParticlesLeaveAlongTheUpAxisAndStayNearTheSource) {
    BillboardEffect smoke;
    smoke.style = BillboardStyle::Smoke;
    smoke.speed = 2;
    smoke.spread = 0.5f;
    smoke.lifetime = 1.5f;
    for (float t : {0.f, 0.4f, 1.1f, 7.3f})
        for (const Billboard& b : Emit(smoke, t, {10, 0, 0})) {
            EXPECT_GE(b.position.y, 0.f);
            // At most a lifetime of rising (with a little lift) and of drifting sideways.
            EXPECT_LE(b.position.y, 1.5f * 2.f * 1.2f + 0.6f);
            EXPECT_LE(glm::length(Vector2(b.position.x - 10, b.position.z)), 1.5f * 0.5f + 1e-4f);
        }
}

TEST(BillboardEffect, WaterFallsBackUnderGravity) {
    BillboardEffect water;
    water.style = BillboardStyle::Water;
    water.speed = 3;
    water.lifetime = 2;
    bool fell = false;
    for (const Billboard& b : Emit(water, 5.f)) fell |= b.position.y < 0;
    EXPECT_TRUE(fell) << "after 2 s at 3 m/s up, gravity has brought the oldest drops below the nozzle";
}

TEST(BillboardEffect, OnlyGlowsAndFireAddLight) {
    BillboardEffect e;
    for (auto [style, additive] : {std::pair{BillboardStyle::Glow, true}, {BillboardStyle::Fire, true},
                                   {BillboardStyle::Water, false}, {BillboardStyle::Smoke, false},
                                   {BillboardStyle::Confetti, false}}) {
        e.style = style;
        EXPECT_EQ(e.additive(), additive);
    }
}

TEST(BillboardEffect, ACountOutOfRangeIsHeldToLimits) {
    BillboardEffect e;
    e.style = BillboardStyle::Confetti;
    e.count = -5;
    EXPECT_TRUE(Emit(e, 1).empty());
    e.count = 1000000;
    EXPECT_EQ(Emit(e, 1).size(), 4096u);
}

}  // namespace
