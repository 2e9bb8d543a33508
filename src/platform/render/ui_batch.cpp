#include "platform/render/ui_batch.h"

#include <algorithm>
#include <cstddef>

namespace wt {
namespace {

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

uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

}  // namespace

UiBatch::UiBatch() {
    error_ = program_.Build("ui", kVertex, kFragment);
    projection_ = program_.Uniform("uCanvas");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(V));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(V, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(V, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(V, r)));
    glBindVertexArray(0);
}

UiBatch::~UiBatch() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void UiBatch::Begin(int x, int y, int w, int h) {
    batches_ = quads_ = 0;
    texture_ = 0;
    vertices_.clear();
    glViewport(x, y, w, h);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    glUniform4f(projection_, 2.f / 1920.f, 2.f / 1080.f, 0.f, 0.f);
    glUniform1i(program_.Uniform("uTex"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
}

void UiBatch::Quad(GLuint texture, const UiRect& r, Vector2 uv0, Vector2 uv1, const Color& c) {
    if (c.a <= 0 || r.size.x <= 0 || r.size.y <= 0) return;
    if (texture != texture_) {
        Flush();
        texture_ = texture;
    }
    const uint8_t cr = Byte(c.r), cg = Byte(c.g), cb = Byte(c.b), ca = Byte(c.a);
    const Vector2 a = r.min, b = r.max();
    const V v0{a.x, a.y, uv0.x, uv0.y, cr, cg, cb, ca}, v1{b.x, a.y, uv1.x, uv0.y, cr, cg, cb, ca},
        v2{b.x, b.y, uv1.x, uv1.y, cr, cg, cb, ca}, v3{a.x, b.y, uv0.x, uv1.y, cr, cg, cb, ca};
    vertices_.insert(vertices_.end(), {v0, v1, v2, v0, v2, v3});
    ++quads_;
}

void UiBatch::Flush() {
    if (vertices_.empty()) return;
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(V)), vertices_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    vertices_.clear();
    ++batches_;
}

void UiBatch::End() {
    Flush();
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

}  // namespace wt
