#include <gtest/gtest.h>

#include "platform/render/ui_atlas.h"

#include <random>
#include <vector>

using namespace wt;

namespace {

struct Box {
    int x0, y0, x1, y1;  // the slot with its gutter, half open
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

Box WithItsGutter(const AtlasSlot& s) {
    const int g = AtlasPacker::kGutter;
    return {s.x - s.lead, s.y - s.lead, s.x + s.width + g, s.y + s.height + g};
}

// Pictures of every shape until the page is full: each lies inside the page with its gutter, on a cell
// boundary, and no two overlap, gutters included.
TEST(AtlasPacker, PlacementsStayInsideThePageAndNeverOverlap) {
    constexpr int kPage = 512;
    AtlasPacker packer(kPage);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> side(1, 150);
    std::vector<Box> placed;
    int refused = 0;
    for (int i = 0; i < 400; ++i) {
        const int w = side(random), h = i % 5 == 0 ? side(random) / 6 + 1 : side(random);  // some thin strips
        const std::optional<AtlasSlot> s = packer.Place(w, h);
        if (!s) {
            ++refused;
            continue;
        }
        EXPECT_EQ(s->width, w);
        EXPECT_EQ(s->height, h);
        EXPECT_EQ(s->lead, placed.empty() ? 0 : AtlasPacker::kGutter) << "only the first sits in the corner";
        const Box b = WithItsGutter(*s);
        EXPECT_GE(b.x0, 0);
        EXPECT_GE(b.y0, 0);
        EXPECT_LE(b.x1, kPage);
        EXPECT_LE(b.y1, kPage);
        EXPECT_EQ(b.x0 % AtlasPacker::kCell, 0) << "slots start on a cell boundary";
        EXPECT_EQ(b.y0 % AtlasPacker::kCell, 0);
        for (const Box& other : placed) ASSERT_FALSE(b.Overlaps(other)) << "picture " << i;
        placed.push_back(b);
    }
    EXPECT_GT(refused, 0) << "the page never filled: the case proves little";
    long used = 0;
    for (const Box& b : placed) used += long(b.x1 - b.x0) * (b.y1 - b.y0);
    EXPECT_GT(used, long(kPage) * kPage / 2) << "a skyline fills more than half the page before it refuses";
}

// The first picture of a page needs a gutter on two sides only, the rest on all four.
TEST(AtlasPacker, APictureLargerThanAPageIsRefusedAndOneThatJustFitsIsNot) {
    const int g = AtlasPacker::kGutter;
    const struct {
        int w, h;
        bool first, second;  // fits an empty page; fits one that already holds a small picture
    } cases[] = {
        {256 - g, 100, true, false},     {100, 256 - 2 * g, true, true},
        {256 - g + 1, 10, false, false},  // its gutter would cross the edge
        {10, 300, false, false},         {0, 10, false, false},
    };
    for (const auto& c : cases) {
        AtlasPacker empty(256), used(256);
        ASSERT_TRUE(used.Place(8, 8));
        EXPECT_EQ(empty.Place(c.w, c.h).has_value(), c.first) << c.w << "x" << c.h << " first in its page";
        EXPECT_EQ(used.Fits(c.w, c.h), c.second) << c.w << "x" << c.h;
        EXPECT_EQ(used.Place(c.w, c.h).has_value(), c.second) << c.w << "x" << c.h << " beside another";
    }
}

// The gutter repeats the picture's edge pixels, as clamping at a texture's edge would read them.
TEST(AtlasPacker, TheGutterRepeatsTheEdgePixels) {
    // 2x2: red green / blue white, top row first.
    const uint8_t px[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    const int g = AtlasPacker::kGutter, w = 2 + 2 * g;
    const std::vector<uint8_t> out = WithGutter(px, 2, 2, g);
    ASSERT_EQ(out.size(), size_t(w * w * 4));
    auto at = [&](int x, int y) { return std::vector<uint8_t>(&out[(y * w + x) * 4], &out[(y * w + x) * 4 + 4]); };
    const std::vector<uint8_t> red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, white(4, 255);
    EXPECT_EQ(at(0, 0), red) << "the upper left corner of the gutter";
    EXPECT_EQ(at(g, g), red) << "the picture itself";
    EXPECT_EQ(at(w - 1, 0), green);
    EXPECT_EQ(at(w - 1, g), green) << "beside the upper right pixel";
    EXPECT_EQ(at(g, w - 1), blue) << "below the lower left pixel";
    EXPECT_EQ(at(w - 1, w - 1), white);
}

}  // namespace
