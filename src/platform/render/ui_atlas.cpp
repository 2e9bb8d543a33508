/*
 * Packs pictures in whole cells: Place turns a picture and its gutter into a cell rectangle, lets
 * stb_rect_pack find room and turns the answer back into a pixel slot. WithGutter makes the pixels
 * for that slot and must get the slot's own lead, or the block will not match the space reserved.
 */
#include "platform/render/ui_atlas.h"

#include <algorithm>
#include <cstring>

namespace wt {

// context_ keeps pointers into nodes_, so nodes_ must not be resized after this.
AtlasPacker::AtlasPacker(int size) : size_(size), nodes_(static_cast<size_t>(std::max(1, size / kCell))) {
    // Packed in cells, so that every slot starts on a cell boundary.
    stbrp_init_target(&context_, size / kCell, size / kCell, nodes_.data(), static_cast<int>(nodes_.size()));
}

bool AtlasPacker::Fits(int width, int height) const {
    const int lead = empty_ ? 0 : kGutter;
    return width > 0 && height > 0 && Cells(width, lead) <= size_ / kCell && Cells(height, lead) <= size_ / kCell;
}

std::optional<AtlasSlot> AtlasPacker::Place(int width, int height) {
    if (!Fits(width, height)) return std::nullopt;
    // A skyline puts the first rectangle of an empty page at its corner.
    const int lead = empty_ ? 0 : kGutter;
    // A 10 x 10 picture takes 3 cells each way as the first on the page (10 + 2 pixels) and 4
    // later (2 + 10 + 2, rounded up to 16).
    stbrp_rect r{};
    r.w = Cells(width, lead);
    r.h = Cells(height, lead);
    if (!stbrp_pack_rects(&context_, &r, 1) || !r.was_packed) return std::nullopt;
    empty_ = false;
    return AtlasSlot{r.x * kCell + lead, r.y * kCell + lead, width, height, lead};
}

std::vector<uint8_t> WithGutter(const uint8_t* rgba, int width, int height, int lead) {
    const int w = width + lead + AtlasPacker::kGutter, h = height + lead + AtlasPacker::kGutter;
    std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        // Clamping the source row repeats the edges: with a lead of 2, output rows 0 to 2 all read
        // source row 0.
        const uint8_t* row = rgba + static_cast<size_t>(std::clamp(y - lead, 0, height - 1)) * width * 4;
        uint8_t* line = out.data() + static_cast<size_t>(y) * w * 4;
        for (int x = 0; x < w; ++x) std::memcpy(line + x * 4, row + std::clamp(x - lead, 0, width - 1) * 4, 4);
    }
    return out;
}

}  // namespace wt
