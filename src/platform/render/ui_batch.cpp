/*
 * Turns canvas quads into triangles grouped by texture and draws them after a single upload.
 * UiQuads::Quad applies the current turn on the CPU and files the quad in a group it can join
 * without changing what covers what; the groups are joined into one vertex array and a run list
 * only when those are asked for. UiBatch::Draw then makes one draw call per run. A frame goes
 * Clear, then SetTurn and Quad in painting order, then Draw.
 */
#include "platform/render/ui_batch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace wt {
namespace {

// Canvas pixels, y upwards, become clip space here: on a canvas 1920 wide, x = 960 gives 960 * 2 /
// 1920 - 1 = 0.
const char* kVertex = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec4 uCanvas; // 2/width, 2/height of the canvas
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPos * uCanvas.xy - 1.0, 0.0, 1.0);
}
)";

const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() { fragColor = texture(uTex, vUv) * vColor; }
)";

// Adding 0.5 rounds to the nearest step, so 0.5 becomes 128; the clamp keeps the cast in range.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

}  // namespace

// The determinant is the turn's area scale, so an even scale below 0.001 counts as flat too.
std::optional<Vector2> UiTurn::Undo(Vector2 p) const {
    const float det = glm::determinant(linear);
    if (std::abs(det) < 1e-6f) return std::nullopt;
    return glm::inverse(linear) * (p - offset);
}

void UiQuads::Clear() {
    groups_.clear();
    vertices_.clear();
    runs_.clear();
    turn_ = {};
    quads_ = 0;
    flat_ = true;
}

// Half a canvas pixel of margin: quads that only touch count as overlapping, which never changes the picture.
bool UiQuads::Box::Overlaps(const Box& o) const {
    constexpr float kMargin = 0.5f;
    return min.x < o.max.x + kMargin && o.min.x < max.x + kMargin && min.y < o.max.y + kMargin &&
           o.min.y < max.y + kMargin;
}

// Invisible or empty quads are dropped and not counted. The corners a, b, d, e run from the lower
// left round to the upper left, and the box is their upright extent, so a turned quad claims more
// room than it covers.
void UiQuads::Quad(GLuint texture, const UiRect& r, Vector2 uv0, Vector2 uv1, const Color& c) {
    if (c.a <= 0 || r.size.x <= 0 || r.size.y <= 0) return;
    const uint8_t cr = Byte(c.r), cg = Byte(c.g), cb = Byte(c.b), ca = Byte(c.a);
    const Vector2 a = turn_.Apply(r.min), b = turn_.Apply({r.max().x, r.min.y}), d = turn_.Apply(r.max()),
                  e = turn_.Apply({r.min.x, r.max().y});
    const Box box{glm::min(glm::min(a, b), glm::min(d, e)), glm::max(glm::max(a, b), glm::max(d, e))};
    // The latest run of this texture that no later quad overlaps this one in.
    Group* into = nullptr;
    // Joining an older group means being drawn before every group after it, so the walk back from
    // the newest stops at the first group holding an overlapping quad. With textures A, B, A, the
    // third quad joins the first group if it is clear of B's quads, and opens a third group if
    // not.
    for (auto g = groups_.rbegin(); g != groups_.rend(); ++g) {
        if (g->texture == texture) {
            into = &*g;
            break;
        }
        // The group's bounds are tested first, to spare going through its quads one by one.
        if (g->bounds.Overlaps(box) &&
            std::any_of(g->boxes.begin(), g->boxes.end(), [&](const Box& q) { return q.Overlaps(box); }))
            break;
    }
    if (!into) {
        groups_.push_back({texture, {}, {}, box});
        into = &groups_.back();
    }
    const UiVertex v0{a.x, a.y, uv0.x, uv0.y, cr, cg, cb, ca}, v1{b.x, b.y, uv1.x, uv0.y, cr, cg, cb, ca},
        v2{d.x, d.y, uv1.x, uv1.y, cr, cg, cb, ca}, v3{e.x, e.y, uv0.x, uv1.y, cr, cg, cb, ca};
    into->vertices.insert(into->vertices.end(), {v0, v1, v2, v0, v2, v3});
    into->boxes.push_back(box);
    into->bounds = {glm::min(into->bounds.min, box.min), glm::max(into->bounds.max, box.max)};
    ++quads_;
    flat_ = false;
}

// Rebuilds the cached lists if a quad was added since the last call. Both are built together, so
// each run's first indexes the vertex list of the same moment; references handed out earlier see
// the new contents.
void UiQuads::Flatten() const {
    if (flat_) return;
    vertices_.clear();
    runs_.clear();
    for (const Group& g : groups_) {
        runs_.push_back({g.texture, vertices_.size(), g.vertices.size()});
        vertices_.insert(vertices_.end(), g.vertices.begin(), g.vertices.end());
    }
    flat_ = true;
}

const std::vector<UiVertex>& UiQuads::vertices() const {
    Flatten();
    return vertices_;
}

const std::vector<UiRun>& UiQuads::runs() const {
    Flatten();
    return runs_;
}

std::array<Vector2, 4> UiQuads::Corners(size_t quad) const {
    // A quad's six vertices are v0 v1 v2 v0 v2 v3, so the upper left corner is at index 5. at()
    // throws for a quad past the end.
    const UiVertex* v = &vertices().at(quad * 6);
    return {Vector2(v[0].x, v[0].y), Vector2(v[1].x, v[1].y), Vector2(v[2].x, v[2].y), Vector2(v[5].x, v[5].y)};
}

UiBatch::UiBatch() {
    error_ = program_.Build("ui", kVertex, kFragment);
    projection_ = program_.Uniform("uCanvas");
    sampler_ = program_.Uniform("uTex");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    // The attribute pointers below record the buffer bound at this moment, so it has to be bound
    // first.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, u)));
    glEnableVertexAttribArray(2);
    // GL_TRUE scales the colour bytes from 0..255 to 0..1 for the shader.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(UiVertex, r)));
    glBindVertexArray(0);
}

UiBatch::~UiBatch() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

int UiBatch::Draw(const UiQuads& quads, int x, int y, int w, int h) {
    if (quads.vertices().empty()) return 0;
    glViewport(x, y, w, h);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that it builds up as coverage: 0.5 drawn over 0.5 leaves 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    glUniform4f(projection_, 2.f / 1920.f, 2.f / 1080.f, 0.f, 0.f);
    glUniform1i(sampler_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // One upload a frame; the buffer grows to the largest frame and is orphaned, not reallocated, after that.
    const size_t n = quads.vertices().size();
    // At least doubles, so slow growth does not resize the buffer each frame: holding 600 and
    // needing 700 gives 1200.
    if (n > capacity_) capacity_ = std::max(n, capacity_ * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(UiVertex)), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(n * sizeof(UiVertex)), quads.vertices().data());
    int calls = 0;
    for (const UiRun& run : quads.runs()) {
        if (!run.count) continue;
        glBindTexture(GL_TEXTURE_2D, run.texture);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
        ++calls;
    }
    glBindVertexArray(0);
    // Depth test and culling stay off after this, so a later pass that needs them must turn them
    // on.
    glDisable(GL_BLEND);
    return calls;
}

}  // namespace wt
