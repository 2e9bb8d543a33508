#pragma once
// Sliced pictures: a panel or button sprite keeps its corners at their own
// size and stretches only its edges and middle, so rounded frames stay round
// at any size. A sprite's border (left, bottom, right, top, in its pixels) is
// content data: content/sprites/borders.json maps sprite paths to borders.
#include "platform/core/math.h"
#include "platform/render/ui_batch.h"

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace wt {

struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

struct SlicePiece {
    UiRect rect;
    Vector2 uv0, uv1;  // at rect.min (lower left) and at its upper right; v = 0 is the picture's top row
};

// The nine (fewer where a border is 0) pieces of `rect` for a picture of `size` pixels. Borders are drawn
// at one canvas pixel per picture pixel, shrunk evenly when the rectangle is smaller than both borders.
std::vector<SlicePiece> NineSlice(const UiRect& rect, const SpriteBorder& border, Vector2 size);

// Reads the borders file: {"sprites/ui/panel.png": [12, 12, 12, 12], ...}. A missing file means no
// borders; a broken one is an error text naming the file and the entry.
std::string LoadSpriteBorders(const std::filesystem::path& file, const std::string& contentPath,
                              std::unordered_map<std::string, SpriteBorder>& out);

}  // namespace wt
