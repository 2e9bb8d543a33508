#pragma once
// Where UI pictures go in a shared atlas page, so that a canvas of many
// pictures draws with one texture. A skyline packer (stb_rect_pack) places
// each picture with a gutter of kGutter pixels all round; the gutter repeats
// the picture's edge pixels, so filtering and mipmaps at its border see the
// picture itself, as a clamped texture of its own would, never a neighbour.
// Slots start on kCell-pixel boundaries so that the first mip levels keep
// neighbours apart too. The first picture of a page sits in its corner with
// no gutter on the two sides the page's edge clamps, so that its mipmaps are
// exactly those of a texture of its own (the font's, whose small text reads
// the deep levels).
#include <cstdint>
#include <optional>
#include <vector>

#include <stb_rect_pack.h>

namespace wt {

struct AtlasSlot {
    int x = 0, y = 0;  // the picture's upper left pixel in the page (rows top first), inside its gutter
    int width = 0, height = 0;
    int lead = 0;  // the gutter left of and above the picture; kGutter right of and below it
};

class AtlasPacker {
public:
    static constexpr int kGutter = 2;
    static constexpr int kCell = 4;

    // A square page of `size` pixels (a multiple of kCell).
    explicit AtlasPacker(int size);
    AtlasPacker(const AtlasPacker&) = delete;
    AtlasPacker& operator=(const AtlasPacker&) = delete;

    // A place for a width x height picture, none when it does not fit in what is left.
    std::optional<AtlasSlot> Place(int width, int height);
    // Whether a picture of this size could go into an empty page.
    bool Fits(int width, int height) const;
    int size() const { return size_; }

private:
    static int Cells(int pixels, int lead) { return (pixels + lead + kGutter + kCell - 1) / kCell; }

    int size_;
    bool empty_ = true;
    stbrp_context context_{};
    std::vector<stbrp_node> nodes_;
};

// A width x height RGBA picture (rows top first) grown by `lead` pixels left and above and kGutter right and
// below, its edge pixels repeated over them: what goes into the page at (slot.x - lead, slot.y - lead).
std::vector<uint8_t> WithGutter(const uint8_t* rgba, int width, int height, int lead);

}  // namespace wt
