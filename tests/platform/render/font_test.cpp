/*
 * Checks text measuring, line wrapping, the fallback glyph and UTF-8 decoding. The FontTest cases
 * share one font, loaded once for the suite and only read by them, while the missing-file and
 * decoding tests need no loaded font.
 */
#include <gtest/gtest.h>

#include "platform/render/font.h"

#include <filesystem>

using namespace wt;

namespace {

class FontTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        font = new Font;
        // Load returns an empty string on success. The result is kept for SetUp, whose fatal
        // assert stops each test before it uses a font that failed to load.
        error = font->Load(Font::DefaultFile());
    }
    static void TearDownTestSuite() {
        delete font;
        font = nullptr;
    }
    void SetUp() override { ASSERT_EQ(error, "") << "fonts-dejavu-core provides the UI font"; }

    static inline Font* font = nullptr;
    static inline std::string error;
};

TEST_F(FontTest, WidthsScaleWithTheSize) {
    const std::u32string word = U"WORKTRUCK";
    const float small = font->Measure(word, 32), big = font->Measure(word, 64);
    EXPECT_GT(small, 0.f);
    EXPECT_NEAR(big, small * 2, 1e-3f);
    EXPECT_GT(font->Measure(U"WW", 32), font->Measure(U"ii", 32));
}

TEST_F(FontTest, WrapsBetweenWordsAndAtLineBreaks) {
    const float size = 40;
    const float word = font->Measure(U"mission", size);
    // Room for about one word a line.
    EXPECT_EQ(font->Wrap(U"Complete the mission", size, word * 1.2f),
              (std::vector<std::u32string>{U"Complete", U"the", U"mission"}));
    // A width of 0 means no limit: only line breaks in the text split it.
    EXPECT_EQ(font->Wrap(U"Complete the mission", size, 0), (std::vector<std::u32string>{U"Complete the mission"}));
    EXPECT_EQ(font->Wrap(U"Level 3\nPick up", size, 0), (std::vector<std::u32string>{U"Level 3", U"Pick up"}));
    // A word longer than the line stands alone rather than being lost.
    EXPECT_EQ(font->Wrap(U"a Supercalifragilistic b", size, word),
              (std::vector<std::u32string>{U"a", U"Supercalifragilistic", U"b"}));
}

TEST_F(FontTest, CharactersOutsideTheAtlasDrawAsQuestionMarks) {
    // Compares addresses: both characters must yield the very same glyph object, not just a
    // similar one.
    EXPECT_EQ(&font->GlyphFor(U'\u4e2d'), &font->GlyphFor(U'?'));
    EXPECT_NE(&font->GlyphFor(U'\u00e9'), &font->GlyphFor(U'?'));  // Latin-1 is there
}

TEST(Font, AMissingFileIsNamed) {
    Font f;
    EXPECT_NE(f.Load("/nonexistent/Font.ttf").find("/nonexistent/Font.ttf"), std::string::npos);
}

TEST(Utf8, DecodesAndReplacesBrokenSequences) {
    EXPECT_EQ(DecodeUtf8("Caf\xc3\xa9"), U"Caf\u00e9");
    EXPECT_EQ(DecodeUtf8("\xe2\x82\xac 5"), U"\u20ac 5");
    EXPECT_EQ(DecodeUtf8("\xf0\x9f\x9a\x9a"), U"\U0001F69A");
    // The literal is split because a hex escape takes in every hex digit after it, and b is one.
    EXPECT_EQ(DecodeUtf8("a\xff"
                         "b"),
              U"a?b");
    EXPECT_EQ(DecodeUtf8("cut \xc3"), U"cut ?");
    // E2 needs a continuation byte, but 28 is a plain parenthesis: E2 becomes one question mark,
    // the parenthesis survives, and the stray A1 becomes another.
    EXPECT_EQ(DecodeUtf8("\xe2\x28\xa1"), U"?(?");
}

}  // namespace
