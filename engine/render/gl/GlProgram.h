#pragma once
// A linked GLSL program built from sources written for both desktop GL 3.3 and GLSL ES 3.0:
// the #version line (and ES precision) is chosen when the program is built.
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/render/gl/GlApi.h"

namespace ps {

// "#version 330 core" on desktop GL, "#version 300 es" with precisions on ES and WebGL2.
const std::string& GlslPrologue();

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links; attribute names are bound to locations 0, 1, 2... in order.
    // `defines` ("#define X 1\n" lines) go right after the version line of both stages.
    bool Build(const char* name, const char* vertex, const char* fragment, std::initializer_list<const char*> attributes,
               const std::string& defines = {});
    GLuint id() const { return id_; }
    GLint Loc(const char* uniform) const { return glGetUniformLocation(id_, uniform); }
    void Use() const { glUseProgram(id_); }

private:
    GLuint id_ = 0;
};

} // namespace ps
