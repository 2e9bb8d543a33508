#pragma once
// How the 1920x1080 reference canvas sits in a window of any size: scaled
// evenly to the largest 16:9 rectangle that fits, centred, so that layouts
// keep their proportions (bars at the sides of a wide window, above and
// below a tall one). The 3D view is drawn into the same rectangle.
#include "platform/core/math.h"

namespace wt {

struct CanvasViewport {
    static constexpr float kWidth = 1920.f;
    static constexpr float kHeight = 1080.f;

    // In window pixels from the lower left, as OpenGL's viewport takes them.
    int x = 0, y = 0, width = 0, height = 0;

    static CanvasViewport Fit(int windowWidth, int windowHeight);
    // A point in window pixels (from the upper left, y down, as the mouse reports it) in canvas pixels (y up).
    Vector2 ToCanvas(Vector2 windowPoint, int windowHeight) const;
    // Window pixels per canvas pixel.
    float scale() const { return static_cast<float>(width) / kWidth; }
};

}  // namespace wt
