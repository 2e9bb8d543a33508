/*
 * Compiles a vertex and a fragment shader, links them and hands the result to a GlProgram, which
 * owns it until it is rebuilt or destroyed. Failures come back as text that starts with the
 * program's name, and each failing path first deletes the GL objects made so far.
 */
#include "platform/render/gl_program.h"

#include <vector>

namespace wt {
namespace {

std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    if (program)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the closing zero and is 0 when there is no log, so at least one
    // zero byte is kept to make a valid empty string.
    std::vector<char> text(static_cast<size_t>(length > 0 ? length : 1), '\0');
    if (program)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    return std::string(text.data());
}

GLuint Compile(GLenum kind, const char* body, std::string& error) {
    // GLSL wants #version ahead of any other code, so the header is the first of the two strings
    // and a body must not carry a version line of its own.
    const char* header = ContextIsEs() ? "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n"
                                       : "#version 330 core\n";
    const char* parts[] = {header, body};
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 2, parts, nullptr);
    glCompileShader(s);
    GLint ok = GL_FALSE;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        error = (kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + InfoLog(s, false);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

bool ContextIsEs() { return !epoxy_is_desktop_gl(); }

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

std::string GlProgram::Build(const char* name, const char* vertex, const char* fragment) {
    std::string error;
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex, error);
    if (!vs) return std::string(name) + ": " + error;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, error);
    if (!fs) {
        glDeleteShader(vs);
        return std::string(name) + ": " + error;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // A shader deleted while attached lives on until its program goes, so no shader ids need
    // keeping after the link.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        error = InfoLog(p, true);
        glDeleteProgram(p);
        return std::string(name) + ": link: " + error;
    }
    // The old program goes only once the new one has linked, so a failed rebuild leaves it usable.
    // After a successful one, uniform locations have to be looked up again.
    if (id_) glDeleteProgram(id_);
    id_ = p;
    return {};
}

}  // namespace wt
