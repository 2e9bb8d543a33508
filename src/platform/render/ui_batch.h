#pragma once
// Every UI element goes through here: textured, tinted quads in canvas
// pixels, gathered into one vertex stream (UiQuads) and drawn with one
// upload and as few draw calls as texture changes allow (UiBatch). The
// pictures share atlas pages, so a whole canvas usually needs one call.
#include "platform/core/math.h"
#include "platform/render/gl.h"
#include "platform/render/gl_program.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wt {

struct UiRect {
    Vector2 min{0.f};
    Vector2 size{0.f};
    Vector2 max() const { return min + size; }
    Vector2 centre() const { return min + size * 0.5f; }
    bool Contains(Vector2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
};

// How an element's rotations (its own and its parents', each about its pivot) carry a point of its
// unrotated frame onto the canvas: canvas = linear * p + offset.
struct UiTurn {
    glm::mat2 linear{1.f};
    Vector2 offset{0.f};

    Vector2 Apply(Vector2 p) const { return linear * p + offset; }
    bool identity() const { return linear == glm::mat2(1.f) && offset == Vector2(0.f); }
    // This turn after `inner` (inner first).
    UiTurn After(const UiTurn& inner) const { return {linear * inner.linear, Apply(inner.offset)}; }
    // The unrotated point drawn at a canvas point; none when the turn flattens the element to a line.
    std::optional<Vector2> Undo(Vector2 canvasPoint) const;
    // `linear` about `centre` (a point of the unrotated frame that stays put).
    static UiTurn About(Vector2 centre, const glm::mat2& linear) { return {linear, centre - linear * centre}; }
};

struct UiVertex {
    float x, y, u, v;
    uint8_t r, g, b, a;
};

// A run of vertices drawn with one texture: one draw call.
struct UiRun {
    GLuint texture = 0;
    size_t first = 0;  // vertex index
    size_t count = 0;
};

// The frame's quads, built on the CPU (no GL needed): two triangles each, corners carried by the turn.
// A quad joins the last run of its texture when nothing drawn after that run overlaps it, so that pictures
// on different atlas pages interleaved on the canvas still draw in few calls; overlapping quads keep their
// order, so the picture is the same as drawing every quad in turn.
class UiQuads {
public:
    void Clear();
    // Applies to the quads that follow.
    void SetTurn(const UiTurn& turn) { turn_ = turn; }
    // uv0 is the texture coordinate at rect.min (lower left), uv1 at the upper right.
    void Quad(GLuint texture, const UiRect& rect, Vector2 uv0, Vector2 uv1, const Color& color);

    // In drawing order: run by run.
    const std::vector<UiVertex>& vertices() const;
    const std::vector<UiRun>& runs() const;
    int quads() const { return quads_; }
    // The four corners of quad i (in drawing order) on the canvas: lower left, lower right, upper right, upper
    // left of its rect.
    std::array<Vector2, 4> Corners(size_t quad) const;

private:
    struct Box {
        Vector2 min, max;
        bool Overlaps(const Box& o) const;
    };
    struct Group {
        GLuint texture = 0;
        std::vector<UiVertex> vertices;
        std::vector<Box> boxes;  // a quad's extent on the canvas
        Box bounds;
    };
    void Flatten() const;

    std::vector<Group> groups_;
    UiTurn turn_;
    int quads_ = 0;
    mutable std::vector<UiVertex> vertices_;
    mutable std::vector<UiRun> runs_;
    mutable bool flat_ = true;
};

class UiBatch {
public:
    UiBatch();  // needs a GL context
    ~UiBatch();
    UiBatch(const UiBatch&) = delete;
    UiBatch& operator=(const UiBatch&) = delete;

    // Draws the quads, the 1920x1080 canvas mapped onto the viewport (x, y, w, h in window pixels).
    // Returns the draw calls made.
    int Draw(const UiQuads& quads, int x, int y, int w, int h);
    const std::string& error() const { return error_; }

private:
    GlProgram program_;
    GLint projection_ = -1;
    GLint sampler_ = -1;
    GLuint vao_ = 0, vbo_ = 0;
    size_t capacity_ = 0;  // vertices the buffer holds
    std::string error_;
};

}  // namespace wt
