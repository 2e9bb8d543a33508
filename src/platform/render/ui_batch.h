#pragma once
// Every UI element goes through here: textured, tinted quads in canvas
// pixels, gathered into one vertex stream and drawn with as few calls as
// texture changes allow.
#include "platform/core/math.h"
#include "platform/render/gl.h"
#include "platform/render/gl_program.h"

#include <cstdint>
#include <vector>

namespace wt {

struct UiRect {
    Vector2 min{0.f};
    Vector2 size{0.f};
    Vector2 max() const { return min + size; }
    bool Contains(Vector2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y; }
};

class UiBatch {
public:
    UiBatch();
    ~UiBatch();
    UiBatch(const UiBatch&) = delete;
    UiBatch& operator=(const UiBatch&) = delete;

    // Maps the 1920x1080 canvas onto the viewport (x, y, w, h in window pixels).
    void Begin(int x, int y, int w, int h);
    // uv0 is the texture coordinate at rect.min (lower left), uv1 at the upper right.
    void Quad(GLuint texture, const UiRect& rect, Vector2 uv0, Vector2 uv1, const Color& color);
    void End();

    // Draw calls since Begin.
    int batches() const { return batches_; }
    int quads() const { return quads_; }
    const std::string& error() const { return error_; }

private:
    struct V {
        float x, y, u, v;
        uint8_t r, g, b, a;
    };
    void Flush();

    GlProgram program_;
    GLint projection_ = -1;
    GLuint vao_ = 0, vbo_ = 0;
    std::vector<V> vertices_;
    GLuint texture_ = 0;
    int batches_ = 0;
    int quads_ = 0;
    std::string error_;
};

}  // namespace wt
