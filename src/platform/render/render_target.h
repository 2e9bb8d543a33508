#pragma once
// An off-screen picture to draw a frame into: colour and depth of a given
// size. Frames go here first and are then copied to the window, so a
// screenshot can read the last frame at any time.
#include "platform/render/gl.h"
#include "platform/render/picture_file.h"

namespace wt {

class RenderTarget {
public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // (Re)creates the buffers when the size changed; false when the driver refuses them.
    bool Resize(int width, int height);
    GLuint framebuffer() const { return fbo_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Copies the picture to the window's framebuffer, its lower left corner at (x, y) in window pixels.
    void BlitToWindow(int x, int y) const;
    Picture Read() const;

private:
    void Release();
    GLuint fbo_ = 0, colour_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace wt
