/*
 * Rasterises code points 32 to 255 into one coverage atlas with stb_truetype, then lays text out
 * from the metrics saved with it. Load has to succeed first, because until then the glyph advances
 * are zero and measured text has no width. UTF-8 becomes code points in DecodeUtf8; Wrap breaks
 * those into lines by calling Measure on each candidate line, and Measure looks its advances up
 * through GlyphFor.
 */
#include "platform/render/font.h"

#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include <fstream>
#include <iterator>

namespace wt {

std::filesystem::path Font::DefaultFile() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"; }

std::string Font::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return "cannot read the font " + file.string() + " (Debian's fonts-dejavu-core installs it)";
    const std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // stb_truetype keeps a pointer into ttf instead of copying it, so the bytes must outlive the
    // metrics calls further down.
    stbtt_fontinfo info;
    if (ttf.empty() || !stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0)))
        return file.string() + " is not a TrueType font";

    atlas_.assign(static_cast<size_t>(kAtlasSize * kAtlasSize), 0);
    std::array<stbtt_packedchar, kLast - kFirst + 1> packed{};
    stbtt_pack_context pack;
    // Glyphs go above the reserved rows at the bottom, which hold the solid block.
    if (!stbtt_PackBegin(&pack, atlas_.data(), kAtlasSize, kAtlasSize - kReservedRows, kAtlasSize, 2, nullptr))
        return "cannot start packing the font atlas";
    stbtt_PackSetOversampling(&pack, 1, 1);
    const int ok = stbtt_PackFontRange(&pack, ttf.data(), 0, kBakedSize, static_cast<int>(kFirst),
                                       static_cast<int>(packed.size()), packed.data());
    stbtt_PackEnd(&pack);
    if (!ok) return "the font " + file.string() + " does not fit its atlas";
    // Rows count from the top, so the block fills rows 1018 to 1021, below the 1016 rows given to
    // the packer; no glyph can overlap it.
    for (int y = kAtlasSize - kSolidAt - kSolidSize; y < kAtlasSize - kSolidAt; ++y)
        for (int x = kSolidAt; x < kSolidAt + kSolidSize; ++x) atlas_[static_cast<size_t>(y * kAtlasSize + x)] = 255;

    const float scale = stbtt_ScaleForPixelHeight(&info, kBakedSize);
    int asc = 0, desc = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &asc, &desc, &gap);
    ascent_ = static_cast<float>(asc) * scale;
    // The descent is negative in font units, so subtracting it adds the depth below the baseline.
    lineHeight_ = static_cast<float>(asc - desc + gap) * scale;
    const float inv = 1.f / static_cast<float>(kAtlasSize);
    for (size_t i = 0; i < packed.size(); ++i) {
        const stbtt_packedchar& p = packed[i];
        glyphs_[i] = {p.x0 * inv, p.y0 * inv, p.x1 * inv, p.y1 * inv, p.xoff, p.yoff, p.xoff2, p.yoff2, p.xadvance};
    }
    return {};
}

const Glyph& Font::GlyphFor(char32_t c) const {
    if (c < kFirst || c > kLast) c = U'?';
    return glyphs_[c - kFirst];
}

float Font::Measure(std::u32string_view line, float size) const {
    float w = 0;
    for (char32_t c : line) w += GlyphFor(c).advance;
    return w * size / kBakedSize;
}

std::vector<std::u32string> Font::Wrap(std::u32string_view text, float size, float maxWidth) const {
    std::vector<std::u32string> lines;
    size_t start = 0;
    // The test is <= so that empty text still gives one empty line and a trailing '\n' gives a
    // last empty one; start then passes size() and the loop ends.
    while (start <= text.size()) {
        size_t end = text.find(U'\n', start);
        if (end == std::u32string_view::npos) end = text.size();
        std::u32string_view para = text.substr(start, end - start);
        std::u32string line;
        size_t i = 0;
        while (i < para.size()) {
            size_t wordEnd = para.find(U' ', i);
            if (wordEnd == std::u32string_view::npos) wordEnd = para.size();
            std::u32string candidate = line.empty() ? std::u32string() : line + U' ';
            candidate += para.substr(i, wordEnd - i);
            // A word wider than maxWidth is not split: on an empty line it is accepted whole and
            // overflows.
            if (maxWidth > 0 && !line.empty() && Measure(candidate, size) > maxWidth) {
                lines.push_back(line);
                line = std::u32string(para.substr(i, wordEnd - i));
            } else {
                line = std::move(candidate);
            }
            i = wordEnd + 1;
        }
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits tell how many bytes follow; a stray continuation byte matches
        // no pattern and gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // A sequence cut off by the end of the text stops here, before its missing bytes would be
        // read.
        if (extra < 0 || i + static_cast<size_t>(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
            out.push_back(U'?');
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead byte: C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
        char32_t cp = extra == 0 ? c : c & (0x3f >> extra);
        bool good = true;
        for (int k = 1; k <= extra; ++k) {
            const auto n = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((n & 0xc0) != 0x80) good = false;
            cp = (cp << 6) | (n & 0x3f);
        }
        out.push_back(good ? cp : U'?');
        // After a bad sequence just the lead byte is skipped, so C3 41 decodes to "?A" and the
        // valid letter survives.
        i += good ? static_cast<size_t>(extra) + 1 : 1;
    }
    return out;
}

}  // namespace wt
