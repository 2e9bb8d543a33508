#include <gtest/gtest.h>

#include "platform/render/ui_batch.h"

#include <string>
#include <vector>

using namespace wt;

namespace {

// Quads on two textures (two atlas pages), as a canvas interleaves them: a quad joins the last run of its
// texture only when nothing drawn since overlaps it, so what overlaps is still drawn in the order given.
TEST(UiQuads, AQuadJoinsTheRunOfItsTextureUnlessSomethingDrawnSinceOverlapsIt) {
    constexpr GLuint kPage1 = 1, kPage2 = 2;
    const UiRect a{{0, 0}, {100, 100}}, b{{200, 0}, {100, 100}};
    const struct {
        const char* what;
        UiRect third;  // on page 1, after a (page 1) and b (page 2)
        std::vector<GLuint> runs;
        std::string order;  // of the quads, by their left edges
    } cases[] = {
        {"clear of both", {{400, 0}, {100, 100}}, {kPage1, kPage2}, "0 400 200"},
        {"over b", {{250, 50}, {100, 100}}, {kPage1, kPage2, kPage1}, "0 200 250"},
        {"over a only", {{50, 50}, {100, 100}}, {kPage1, kPage2}, "0 50 200"},
        {"touching b's edge", {{300, 0}, {100, 100}}, {kPage1, kPage2, kPage1}, "0 200 300"},
    };
    for (const auto& c : cases) {
        UiQuads quads;
        quads.Quad(kPage1, a, {0, 0}, {1, 1}, Color{1, 1, 1, 1});
        quads.Quad(kPage2, b, {0, 0}, {1, 1}, Color{1, 1, 1, 1});
        quads.Quad(kPage1, c.third, {0, 0}, {1, 1}, Color{1, 1, 1, 1});
        std::vector<GLuint> runs;
        for (const UiRun& r : quads.runs()) runs.push_back(r.texture);
        EXPECT_EQ(runs, c.runs) << c.what;
        std::string order;
        for (size_t q = 0; q < 3; ++q) order += (q ? " " : "") + std::to_string(int(quads.Corners(q)[0].x));
        EXPECT_EQ(order, c.order) << c.what;
        EXPECT_EQ(quads.vertices().size(), 18u) << c.what;
    }
}

// A turned quad is kept apart by the whole of its turned extent, not by its unturned rectangle.
TEST(UiQuads, ATurnedQuadOverlapsWhereItIsDrawn) {
    UiQuads quads;
    quads.Quad(1, {{0, 0}, {100, 100}}, {0, 0}, {1, 1}, Color{1, 1, 1, 1});
    quads.Quad(2, {{0, 150}, {100, 100}}, {0, 0}, {1, 1}, Color{1, 1, 1, 1});
    // 20x200 standing at x = 400 unturned; a quarter turn about (400, 0) lays it along y = 0..20, x = 200..400:
    // clear of the second quad, so it joins the first run.
    quads.SetTurn(UiTurn::About({400, 0}, glm::mat2(0, 1, -1, 0)));
    quads.Quad(1, {{400, 0}, {20, 200}}, {0, 0}, {1, 1}, Color{1, 1, 1, 1});
    // 200x20 lying clear above the second quad at y = 350, turned a quarter clockwise about its left end, it
    // hangs down over it: a run of its own, after it.
    quads.SetTurn(UiTurn::About({50, 350}, glm::mat2(0, -1, 1, 0)));
    quads.Quad(1, {{50, 350}, {200, 20}}, {0, 0}, {1, 1}, Color{1, 1, 1, 1});
    ASSERT_EQ(quads.runs().size(), 3u);
    EXPECT_EQ(quads.runs()[0].count, 12u);
    EXPECT_NEAR(quads.Corners(1)[2].x, 200, 1e-3f) << "the first turned quad, drawn second, its far corner";
    EXPECT_NEAR(quads.Corners(3)[1].y, 150, 1e-3f) << "the second turned quad, drawn last, reaching down";
}

}  // namespace
