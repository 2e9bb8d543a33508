#pragma once
// A linked shader program. Sources are written once in the common subset of
// GLSL 3.30 and GLSL ES 3.00; the version line is put in front here.
#include "platform/render/gl.h"

#include <string>

namespace wt {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Returns an error text (the compiler's log), empty on success.
    std::string Build(const char* name, const char* vertex, const char* fragment);
    void Use() const { glUseProgram(id_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }
    GLuint id() const { return id_; }

private:
    GLuint id_ = 0;
};

// True when the current context is OpenGL ES.
bool ContextIsEs();

}  // namespace wt
