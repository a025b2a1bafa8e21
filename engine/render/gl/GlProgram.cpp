/*
 * Turns GLSL bodies into a linked program: each stage is compiled from prologue, defines and body
 * in that order, then both are linked and the program name is kept in id_. A compile or link
 * failure is logged with the driver's message and makes Build return false, with its temporary GL
 * objects deleted.
 */
#include "engine/render/gl/GlProgram.h"

#include <vector>

#include "engine/core/Log.h"

namespace ps {

const std::string& GlslPrologue() {
    // Worked out once and kept for the process, so on the desktop the first call needs a current
    // context for epoxy to query.
    static const std::string prologue = [] {
#if defined(__EMSCRIPTEN__)
        bool es = true;
#else
        bool es = !epoxy_is_desktop_gl();
#endif
        return es ? std::string("#version 300 es\nprecision highp float;\nprecision highp int;\n"
                                "precision mediump sampler2D;\n")
                  : std::string("#version 330 core\n");
    }();
    return prologue;
}

namespace {
GLuint Compile(const char* name, GLenum kind, const char* body, const std::string& defines) {
    std::string source = GlslPrologue() + defines + body;
    const char* src = source.c_str();
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // At least one zero byte, so an empty log still reads as a terminated string.
        std::vector<char> log(size_t(len > 0 ? len : 1));
        glGetShaderInfoLog(s, len, nullptr, log.data());
        Log::Error(std::string("shader ") + name + (kind == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                   " does not compile: " + log.data());
        glDeleteShader(s);
        return 0;
    }
    return s;
}
} // namespace

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

bool GlProgram::Build(const char* name, const char* vertex, const char* fragment,
                      std::initializer_list<const char*> attributes, const std::string& defines) {
    GLuint vs = Compile(name, GL_VERTEX_SHADER, vertex, defines);
    GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragment, defines);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    GLuint index = 0;
    // Bound locations take effect only at link time, so this comes before it; the order must match
    // the caller's vertex layout.
    for (const char* a : attributes) glBindAttribLocation(p, index++, a);
    glLinkProgram(p);
    // Attached shaders are only marked for deletion here and go away with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetProgramiv(p, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> log(size_t(len > 0 ? len : 1));
        glGetProgramInfoLog(p, len, nullptr, log.data());
        Log::Error(std::string("shader ") + name + " does not link: " + log.data());
        glDeleteProgram(p);
        return false;
    }
    // The old program is replaced only after a good link, so a failed rebuild leaves it usable.
    if (id_) glDeleteProgram(id_);
    id_ = p;
    return true;
}

} // namespace ps
