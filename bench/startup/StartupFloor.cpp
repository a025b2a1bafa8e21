// The floor a start-up is measured against: what any program that shows our first frame must do,
// on the raw libraries and nothing else. An SDL2 window with a GL 3.3 context (off-screen under
// SDL_VIDEODRIVER=offscreen), the UI font read in full, 200 glyphs rasterised into a texture, one
// frame drawn (a clear and one textured quad), read back and written as PNG at the same fast
// settings as the game's screenshots.
//
//     startup_floor FONT.ttc OUT.png
#include <epoxy/gl.h>

#include <SDL.h>
#include <stb_image_write.h>
#include <stb_truetype.h>

#include <cstdio>
#include <fstream>
#include <vector>

namespace {

constexpr int kW = 1280, kH = 720, kAtlas = 1024, kGlyphs = 200, kPixels = 24;

GLuint Shader(GLenum kind, const char* body, bool es) {
    std::string src = std::string(es ? "#version 300 es\nprecision highp float;\n" : "#version 330 core\n") + body;
    const char* p = src.c_str();
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &p, nullptr);
    glCompileShader(s);
    return s;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: startup_floor FONT OUT.png\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_Window* w = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kW, kH,
                                     SDL_WINDOW_OPENGL);
    if (!w) return 1;
    bool es = false;
    SDL_GLContext ctx = SDL_GL_CreateContext(w);
    if (!ctx) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        ctx = SDL_GL_CreateContext(w);
        es = true;
    }
    if (!ctx) return 1;

    // The font in one sized read.
    std::ifstream in(argv[1], std::ios::binary | std::ios::ate);
    if (!in) return 1;
    std::vector<unsigned char> font(size_t(in.tellg()));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(font.data()), std::streamsize(font.size()));
    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, font.data(), stbtt_GetFontOffsetForIndex(font.data(), 0))) return 1;

    // 200 glyphs (Latin and the most common Chinese ones) in rows of an atlas.
    std::vector<unsigned char> atlas(size_t(kAtlas) * kAtlas);
    const float scale = stbtt_ScaleForPixelHeight(&info, kPixels);
    int x = 0, y = 0;
    for (int i = 0; i < kGlyphs; ++i) {
        int cp = i < 95 ? 32 + i : 0x4e00 + (i - 95) * 37;
        int g = stbtt_FindGlyphIndex(&info, cp);
        int x0, y0, x1, y1;
        stbtt_GetGlyphBitmapBox(&info, g, scale, scale, &x0, &y0, &x1, &y1);
        if (x + (x1 - x0) + 1 > kAtlas) x = 0, y += kPixels + 2;
        stbtt_MakeGlyphBitmap(&info, &atlas[size_t(y) * kAtlas + size_t(x)], x1 - x0, y1 - y0, kAtlas, scale, scale, g);
        x += x1 - x0 + 1;
    }
    GLuint tex;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlas, kAtlas, 0, GL_RED, GL_UNSIGNED_BYTE, atlas.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);

    // One frame: a clear and the atlas on a quad.
    GLuint p = glCreateProgram();
    glAttachShader(p, Shader(GL_VERTEX_SHADER,
                             "out vec2 uv; void main() { vec2 c = vec2(gl_VertexID & 1, gl_VertexID >> 1);"
                             " uv = c; gl_Position = vec4(c * 2.0 - 1.0, 0.0, 1.0); }",
                             es));
    glAttachShader(p, Shader(GL_FRAGMENT_SHADER,
                             "uniform sampler2D t; in vec2 uv; out vec4 o;"
                             " void main() { o = vec4(vec3(texture(t, uv).r), 1.0); }",
                             es));
    glLinkProgram(p);
    GLuint vao;
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glViewport(0, 0, kW, kH);
    glClearColor(0.5f, 0.6f, 0.8f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glUseProgram(p);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);

    std::vector<unsigned char> rgba(size_t(kW) * kH * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kW, kH, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    stbi_write_png_compression_level = 1;
    stbi_write_force_png_filter = 0;
    stbi_flip_vertically_on_write(1);
    int ok = stbi_write_png(argv[2], kW, kH, 4, rgba.data(), kW * 4);

    SDL_GL_DeleteContext(ctx);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return ok ? 0 : 1;
}
