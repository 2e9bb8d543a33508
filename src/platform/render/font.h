#pragma once
// The UI's typeface: DejaVu Sans (Debian's fonts-dejavu-core), baked once
// into an atlas by stb_truetype at a large size and scaled for each label.
// Latin-1 is covered; other characters show as '?'.
#include "platform/core/math.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace wt {

struct Glyph {
    // Atlas rectangle in 0..1 (top row first) and the quad's offset and size at the baked size, y down.
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float advance = 0;
};

class Font {
public:
    static constexpr float kBakedSize = 64.f;
    static constexpr int kAtlasSize = 1024;
    static constexpr char32_t kFirst = 32, kLast = 255;
    // The solid block: kSolidSize pixels square, kSolidAt pixels in from the atlas's lower left corner.
    static constexpr int kSolidAt = 2, kSolidSize = 4, kReservedRows = 8;

    // Where Debian puts the font.
    static std::filesystem::path DefaultFile();

    // Returns an error text naming the file, empty on success.
    std::string Load(const std::filesystem::path& file);

    const Glyph& GlyphFor(char32_t c) const;
    // Ascent above the baseline at the baked size.
    float ascent() const { return ascent_; }
    float lineGap() const { return lineHeight_; }
    // Alpha coverage, kAtlasSize squared, top row first. The last rows hold no glyphs but a solid block
    // (see solidUv), so that plain rectangles and text share one texture and one draw call.
    const std::vector<uint8_t>& atlas() const { return atlas_; }
    // A texture coordinate inside the atlas's solid block.
    static Vector2 solidUv() {
        return {(kSolidAt + kSolidSize * 0.5f) / kAtlasSize, (kAtlasSize - kSolidAt - kSolidSize * 0.5f) / kAtlasSize};
    }

    // Width of one line of text at `size` pixels.
    float Measure(std::u32string_view line, float size) const;
    // Breaks text into lines at '\n' and, when maxWidth > 0, between words that would overflow it.
    std::vector<std::u32string> Wrap(std::u32string_view text, float size, float maxWidth) const;

private:
    std::array<Glyph, kLast - kFirst + 1> glyphs_{};
    std::vector<uint8_t> atlas_;
    float ascent_ = 0;
    float lineHeight_ = 0;
};

// UTF-8 into code points; a broken sequence becomes '?'.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace wt
