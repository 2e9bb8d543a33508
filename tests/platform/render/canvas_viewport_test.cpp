#include <gtest/gtest.h>

#include "platform/render/canvas_viewport.h"

using namespace wt;

namespace {

struct FitCase {
    int w, h;
    int x, y, width, height;
};

class Fit : public ::testing::TestWithParam<FitCase> {};

TEST_P(Fit, LargestCentredSixteenByNine) {
    const FitCase& c = GetParam();
    const CanvasViewport v = CanvasViewport::Fit(c.w, c.h);
    EXPECT_EQ(v.x, c.x);
    EXPECT_EQ(v.y, c.y);
    EXPECT_EQ(v.width, c.width);
    EXPECT_EQ(v.height, c.height);
}

INSTANTIATE_TEST_SUITE_P(Windows, Fit,
                         ::testing::Values(FitCase{1920, 1080, 0, 0, 1920, 1080}, FitCase{1280, 720, 0, 0, 1280, 720},
                                           // Wider than 16:9: bars left and right.
                                           FitCase{2560, 1080, 320, 0, 1920, 1080},
                                           // Taller (a 4:3 screen, a phone held upright): bars above and below.
                                           FitCase{1024, 768, 0, 96, 1024, 576}, FitCase{720, 1280, 0, 437, 720, 405},
                                           FitCase{0, 600, 0, 0, 0, 0}));

TEST(CanvasViewport, WindowPointsLandOnTheCanvas) {
    // 1280x720 has the canvas at 2/3 scale; the window's top left is the canvas's top left (0, 1080).
    const CanvasViewport v = CanvasViewport::Fit(1280, 720);
    EXPECT_EQ(v.ToCanvas({0, 0}, 720), Vector2(0, 1080));
    EXPECT_EQ(v.ToCanvas({640, 360}, 720), Vector2(960, 540));
    EXPECT_EQ(v.ToCanvas({1280, 720}, 720), Vector2(1920, 0));
    EXPECT_FLOAT_EQ(v.scale(), 2.f / 3.f);
}

TEST(CanvasViewport, BarsLieOutsideTheCanvas) {
    const CanvasViewport v = CanvasViewport::Fit(2560, 1080);
    const Vector2 inBar = v.ToCanvas({100, 540}, 1080);
    EXPECT_LT(inBar.x, 0.f);
    EXPECT_EQ(v.ToCanvas({320, 1080}, 1080), Vector2(0, 0));
}

}  // namespace
