/*
 * Sizes the rectangle by the tighter of the two window-to-canvas ratios, and maps window points
 * back through it by undoing its offset and scale.
 */
#include "platform/render/canvas_viewport.h"

#include <algorithm>
#include <cmath>

namespace wt {

CanvasViewport CanvasViewport::Fit(int windowWidth, int windowHeight) {
    CanvasViewport v;
    if (windowWidth <= 0 || windowHeight <= 0) return v;
    // A 1920x1200 window gives ratios 1 and 1.11, so k is 1 and y becomes 60.
    const float k = std::min(static_cast<float>(windowWidth) / kWidth, static_cast<float>(windowHeight) / kHeight);
    v.width = std::max(1, static_cast<int>(std::lround(kWidth * k)));
    v.height = std::max(1, static_cast<int>(std::lround(kHeight * k)));
    v.x = (windowWidth - v.width) / 2;
    v.y = (windowHeight - v.height) / 2;
    return v;
}

Vector2 CanvasViewport::ToCanvas(Vector2 p, int windowHeight) const {
    // The empty rectangle Fit returns for a window without area would divide by zero below.
    if (width <= 0 || height <= 0) return Vector2(0.f);
    const float fromBottom = static_cast<float>(windowHeight) - p.y;
    return {(p.x - static_cast<float>(x)) * kWidth / static_cast<float>(width),
            (fromBottom - static_cast<float>(y)) * kHeight / static_cast<float>(height)};
}

}  // namespace wt
