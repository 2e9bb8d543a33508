/*
 * Checks how a bordered picture is cut into at most nine pieces, and how the file of sprite
 * borders is read. NineSlice gets the target rectangle, the borders and the picture's size, and
 * returns pieces from the lower left to the upper right without the empty ones. The BordersFile
 * fixture writes each text to a temporary file and returns the loader's error, empty on success,
 * while the parsed entries land in its map.
 */
#include <gtest/gtest.h>

#include "platform/render/nine_slice.h"

#include <filesystem>
#include <fstream>

using namespace wt;

namespace {

TEST(NineSlice, CornersKeepTheirSizeAndTheMiddleStretches) {
    // A 64x32 picture with 10 px borders drawn over 300x100 canvas pixels at (100, 50).
    const auto pieces = NineSlice({{100, 50}, {300, 100}}, {10, 10, 10, 10}, {64, 32});
    ASSERT_EQ(pieces.size(), 9u);
    const SlicePiece& lowerLeft = pieces[0];
    EXPECT_EQ(lowerLeft.rect.min, Vector2(100, 50));
    EXPECT_EQ(lowerLeft.rect.size, Vector2(10, 10));
    EXPECT_EQ(lowerLeft.uv0, Vector2(0, 1));  // the picture's bottom row is v = 1
    EXPECT_FLOAT_EQ(lowerLeft.uv1.x, 10.f / 64.f);
    // v runs downwards, so the top of the 10 px bottom border lies at 1 - 10/32 = 0.6875.
    EXPECT_FLOAT_EQ(lowerLeft.uv1.y, 1.f - 10.f / 32.f);
    // Index 4 is the middle whether pieces run by rows or by columns. It loses a border on each
    // side: 300 - 20 = 280 wide and 100 - 20 = 80 high.
    const SlicePiece& middle = pieces[4];
    EXPECT_EQ(middle.rect.min, Vector2(110, 60));
    EXPECT_EQ(middle.rect.size, Vector2(280, 80));
    const SlicePiece& upperRight = pieces[8];
    EXPECT_EQ(upperRight.rect.max(), Vector2(400, 150));
    EXPECT_EQ(upperRight.uv1, Vector2(1, 0));
    // Together they cover the rectangle exactly once.
    float area = 0;
    for (const SlicePiece& p : pieces) area += p.rect.size.x * p.rect.size.y;
    EXPECT_FLOAT_EQ(area, 300.f * 100.f);
}

TEST(NineSlice, ASmallRectangleShrinksItsBordersEvenly) {
    const auto pieces = NineSlice({{0, 0}, {10, 40}}, {10, 10, 10, 10}, {64, 64});
    // Too narrow for two 10 px borders: each is 5 px and the middle column vanishes.
    ASSERT_EQ(pieces.size(), 6u);
    // Only the width is scaled, by 10 / (10 + 10) = 0.5; a height of 40 has room for both borders.
    // Two columns by three rows give the six pieces.
    EXPECT_FLOAT_EQ(pieces[0].rect.size.x, 5.f);
    EXPECT_FLOAT_EQ(pieces[0].rect.size.y, 10.f);
}

TEST(NineSlice, MissingBordersLeaveFewerPieces) {
    // Two opposite borders of zero leave one strip of three pieces. A rectangle without width,
    // below, gives no pieces at all.
    EXPECT_EQ(NineSlice({{0, 0}, {100, 100}}, {10, 0, 10, 0}, {64, 64}).size(), 3u);  // a bar: ends and middle
    EXPECT_TRUE(NineSlice({{0, 0}, {0, 100}}, {10, 10, 10, 10}, {64, 64}).empty());
}

class BordersFile : public ::testing::Test {
protected:
    // The second argument is the name that errors quote in place of the temporary path. The map is
    // not cleared between calls.
    std::string Load(const std::string& text) {
        const auto file = std::filesystem::temp_directory_path() /
                          ("wt-borders-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
        std::ofstream(file) << text;
        const std::string e = LoadSpriteBorders(file, "sprites/borders.json", borders);
        std::filesystem::remove(file);
        return e;
    }
    std::unordered_map<std::string, SpriteBorder> borders;
};

TEST_F(BordersFile, ReadsEachSpritesBorder) {
    // Text under "comment" is skipped, whereas text under a sprite path is an error.
    EXPECT_EQ(Load(R"({"comment": "x", "sprites/ui/panel.png": [12, 11, 10, 9]})"), "");
    ASSERT_EQ(borders.count("sprites/ui/panel.png"), 1u);
    const SpriteBorder& b = borders["sprites/ui/panel.png"];
    EXPECT_EQ(b.left, 12);
    EXPECT_EQ(b.bottom, 11);
    EXPECT_EQ(b.right, 10);
    EXPECT_EQ(b.top, 9);
}

TEST_F(BordersFile, BrokenEntriesAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"sprites/a.png": [1, 2, 3]})", "\"sprites/a.png\" must be [left, bottom, right, top]"},
        {R"({"sprites/a.png": [1, 2, 3, -4]})", "\"sprites/a.png\""},
        {R"({"sprites/a.png": "12"})", "\"sprites/a.png\""},
        {R"([1, 2])", "an object of sprite paths"},
        {R"({"sprites/a.png": [1, 2)", "sprites/borders.json is not valid JSON"},
        {R"({"sprites/a.png": [1, 2, 3, 1e300]})", "\"sprites/a.png\" must be [left, bottom, right, top]"},
        {R"({"sprites/a.png": [1, 2, 3, 1e999]})",
         "sprites/borders.json is not valid JSON at 1:29: number 1e999 is out of range"},
    };
    // The message is streamed only when the check fails, so the second Load does not run for
    // passing cases.
    for (const auto& [text, expected] : cases)
        EXPECT_NE(Load(text).find(expected), std::string::npos) << text << " gave: " << Load(text);
}

TEST_F(BordersFile, NoFileMeansNoBorders) {
    EXPECT_EQ(LoadSpriteBorders("/nonexistent/borders.json", "sprites/borders.json", borders), "");
    EXPECT_TRUE(borders.empty());
}

}  // namespace
