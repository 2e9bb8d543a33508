#include <gtest/gtest.h>

#include "platform/tween/ease.h"

#include <cmath>
#include <string>

using namespace wt;

TEST(TweenEase, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    for (EaseType e : kAllEaseTypes) {
        SCOPED_TRACE(EaseTypeName(e));
        // Compared exactly, not nearly: the tween tests expect an object to land on precisely its
        // target value.
        EXPECT_EQ(Ease(e, 0.f), 0.f);
        EXPECT_EQ(Ease(e, 1.f), 1.f);
        // Outside 0..1 the curve holds its ends.
        EXPECT_EQ(Ease(e, -0.5f), 0.f);
        EXPECT_EQ(Ease(e, 1.5f), 1.f);
        // Near the ends it is near them too: no jump at either end.
        EXPECT_NEAR(Ease(e, 1e-6f), 0.f, 0.01f);
        EXPECT_NEAR(Ease(e, 1.f - 1e-6f), 1.f, 0.01f);
    }
}

TEST(TweenEase, InCurvesLagAndOutCurvesLeadAndInOutCurvesMeetAtTheMiddle) {
    struct Family {
        EaseType in, out, inOut;
    };
    // With quad as t squared, the in curve at 0.3 is 0.09 and the out curve is 1 - 0.7 * 0.7 =
    // 0.51, which is also what the mirror check below expects. Back and elastic curves have their
    // own test, as they leave the range 0..1.
    const Family families[] = {
        {EaseType::EaseInQuad, EaseType::EaseOutQuad, EaseType::EaseInOutQuad},
        {EaseType::EaseInCubic, EaseType::EaseOutCubic, EaseType::EaseInOutCubic},
        {EaseType::EaseInQuart, EaseType::EaseOutQuart, EaseType::EaseInOutQuart},
        {EaseType::EaseInQuint, EaseType::EaseOutQuint, EaseType::EaseInOutQuint},
        {EaseType::EaseInSine, EaseType::EaseOutSine, EaseType::EaseInOutSine},
        {EaseType::EaseInExpo, EaseType::EaseOutExpo, EaseType::EaseInOutExpo},
        {EaseType::EaseInCirc, EaseType::EaseOutCirc, EaseType::EaseInOutCirc},
        {EaseType::EaseInBounce, EaseType::EaseOutBounce, EaseType::EaseInOutBounce},
    };
    for (const Family& f : families) {
        SCOPED_TRACE(EaseTypeName(f.inOut));
        EXPECT_LT(Ease(f.in, 0.3f), 0.3f);
        EXPECT_GT(Ease(f.out, 0.3f), 0.3f);
        EXPECT_NEAR(Ease(f.inOut, 0.5f), 0.5f, 1e-5f);
        // An out curve is its in curve mirrored.
        EXPECT_NEAR(Ease(f.out, 0.3f), 1 - Ease(f.in, 0.7f), 1e-5f);
    }
}

TEST(TweenEase, BackAndElasticOvershootOnTheirWay) {
    EXPECT_LT(Ease(EaseType::EaseInBack, 0.2f), 0.f);
    EXPECT_GT(Ease(EaseType::EaseOutBack, 0.8f), 1.f);
    bool above = false;
    // An elastic curve swings around its target, so 99 inner points are sampled instead of relying
    // on where a peak lies. The ends are left out because they are exactly 0 and 1.
    for (int i = 1; i < 100; ++i) above = above || Ease(EaseType::EaseOutElastic, i / 100.f) > 1.f;
    EXPECT_TRUE(above);
}

// GLM's elastic and bounce are other curves; the game's keep their own shape.
TEST(TweenEase, ElasticAndBounceKeepTheirOwnShape) {
    EXPECT_NEAR(Ease(EaseType::EaseOutBounce, 6.f / 11), 0.75f, 1e-6f) << "the first bounce rises to three quarters";
    EXPECT_NEAR(Ease(EaseType::EaseInBounce, 5.f / 11), 0.25f, 1e-6f);
    EXPECT_NEAR(Ease(EaseType::EaseOutElastic, 0.1f), 1.25f, 1e-6f) << "the first swing goes a quarter past";
}

TEST(TweenEase, NamesRoundTripAndUnknownNamesAreRefused) {
    for (EaseType e : kAllEaseTypes) {
        auto parsed = ParseEaseType(EaseTypeName(e));
        // Stops here on a failed parse, because the next line reads the optional's value.
        ASSERT_TRUE(parsed) << EaseTypeName(e);
        EXPECT_EQ(*parsed, e);
    }
    EXPECT_EQ(ParseEaseType("easeInOutSine"), EaseType::EaseInOutSine);
    // Names must match exactly: other letter case, a shortened name and a trailing space are
    // refused.
    for (const char* bad : {"", "Linear", "easeinoutsine", "sine", "easeInOutSine "})
        EXPECT_FALSE(ParseEaseType(bad)) << '"' << bad << '"';
}
