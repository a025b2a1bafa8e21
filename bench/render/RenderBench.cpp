// One frame of 500 lit boxes, the sky and a 200-widget UI at 1280x720, off-screen, through the
// engine (world frame, gather, UI layout, GL renderer) against a raw GL loop doing the same work:
// the same boxes with a plain lit shader, a sky dome with the same gradient drawn behind them, and
// the same UI (rounded, bordered boxes and outlined text from a glyph texture) whose vertex
// buffer is written and uploaded again every frame. The interleaved case times both in the same
// iterations, so machine noise hits both alike; its ratio is the figure to watch. Each frame
// ends in glFinish.
#include <epoxy/gl.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <fmt/format.h>

#include "bench/common/Bench.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/FontLocator.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/UiBatcher.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/window/Window.h"

namespace {

using namespace ps;
constexpr int kW = 1280, kH = 720, kBoxes = 500, kWidgets = 200;

// Lays the boxes out as 25 columns, 4 rows and 5 layers in depth, with a small stagger from i % 7.
// Box 137: column 12 gives x = 0, row 5 % 4 = 1 gives y = 2.0, and layer 1 plus a stagger of 4 *
// 0.3 gives z = 11.2. Both scenes take their positions from here, so a change moves both alike.
Vec3 BoxPosition(int i) { return {float(i % 25) * 2.0f - 24.0f, 0.5f + float((i / 25) % 4) * 1.5f, 6.0f + float(i / 100) * 4.0f + float(i % 7) * 0.3f}; }
Color BoxColor(int i) { return Color::FromHex(i % 3 == 0 ? 0xc9a27e : i % 3 == 1 ? 0x8fa3b8 : 0xa7b58a); }

// Ten columns by twenty rows of 118x30 boxes at a pitch of 124x34, which leaves gaps of 6 and 4
// pixels. The last widget, 199, starts at (1136, 666) and ends at (1254, 696), still on screen.
// Keep the gaps: RawScene draws all boxes before all text, which looks the same only while no
// widget covers another.
void FillUi(UiDrawList& ui) {
    ui.Clear();
    for (int i = 0; i < kWidgets; ++i) {
        // i / 10 divides as integers before the cast, so ten neighbouring widgets share one row; i
        // % 10 picks the column.
        float x = 20 + float(i % 10) * 124, y = 20 + float(i / 10) * 34;
        UiQuad& q = ui.AddQuad();
        q.rect = {x, y, 118, 30};
        q.color = Color::FromHex(0x1f2633, 0.85f);
        q.cornerRadius = 8;
        q.borderWidth = 1.5f;
        q.borderColor = Color::FromHex(0x4a5a75);
        UiText& t = ui.AddText();
        t.rect = q.rect;
        t.text = i % 2 ? "金币 " + std::to_string(i * 7) : "Level " + std::to_string(i);
        t.fontSize = 16;
        t.hAlign = UiHAlign::Center;
        t.vAlign = UiVAlign::Middle;
        t.outlineWidth = 1;
    }
}

// The one window and GL context that both scenes draw in. ok stays false unless the window opened
// and the renderer started. The window is declared before the renderer, so it is destroyed after
// it.
struct Context {
    std::unique_ptr<Window> window;
    GLRenderer renderer;
    bool ok = false;
    Context() {
        // The last argument 0 keeps a driver already set in the environment, so a caller can still
        // choose another one. It has to be set before the window is opened.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        window = Window::Open("bench", kW, kH, false, false);
        if (!window) return;
        // Vsync is off so that no wait for a display refresh can enter the timings.
        window->SetVsync(false);
        Screen::SetSize(kW, kH);
        ok = renderer.Init();
        renderer.SetViewportSize(kW, kH);
    }
};
// Built on the first call and kept until the process exits, so the benchmarks share it whichever
// of them runs first. Scenes make GL calls in their constructors or frames, so this must have been
// called before one is used; NEED_GL sees to that.
Context& Ctx() {
    static Context c;
    return c;
}

// The engine's side: a world with a camera, a sun and 500 boxes; the UI list rebuilt each frame
// as a UI system would.
struct EngineScene {
    World world;
    UiDrawList ui;
    bool withUi;
    explicit EngineScene(bool ui_ = true) : withUi(ui_) {
        world.MakeCurrent();
        world.AddSystem<RenderSystem>();
        SceneObject* cam = world.CreateObject("Camera");
        cam->SetTag("MainCamera");
        // Position and tilt are repeated by hand in RawScene (eye and Euler(22, 0, 0)), as are the
        // sun's angles below. Change them in both places, or the two sides no longer draw the same
        // view.
        cam->transform().SetPosition({0, 8, -14});
        cam->transform().SetEulerAngles({22, 0, 0});
        cam->AddComponent<Camera>();
        SceneObject* sun = world.CreateObject("Sun");
        sun->transform().SetEulerAngles({50, -30, 0});
        sun->AddComponent<Light>()->type = LightType::Directional;
        for (int i = 0; i < kBoxes; ++i) {
            // Each box is an object of its own with its own renderer and material colour, so the
            // engine has 500 separate things to gather. No mesh is assigned, so the component's
            // default is what gets drawn.
            SceneObject* o = world.CreateObject("Box");
            o->transform().SetPosition(BoxPosition(i));
            auto* r = o->AddComponent<MeshRenderer>();
            r->material.color = BoxColor(i);
        }
    }
    // The world steps by a fixed 1/60 s however long the frame really took, so every iteration
    // simulates the same amount of time.
    void Frame() {
        world.Frame(1 / 60.0f);
        if (withUi) FillUi(ui);
        else ui.Clear();
        Ctx().renderer.Render(world, ui);
        // Waits until GL has finished the frame. Without it the timer would mostly see commands
        // being queued, and leftover work could fall into the other side's turn.
        glFinish();
    }
};

// Turning the normal with mat3(uModel) is enough because the model matrices are pure translations;
// uneven scaling would need the inverse transpose.
const char* kRawVs = R"(
uniform mat4 uViewProj;
uniform mat4 uModel;
in vec3 aPos;
in vec3 aNormal;
out vec3 vNormal;
out vec3 vWorld;
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vNormal = mat3(uModel) * aNormal;
    gl_Position = uViewProj * w;
}
)";
// uSun is the direction the light travels, hence the minus sign. A face turned straight at the sun
// gets 0.4 + 0.8 = 1.2 times its colour, one turned away 0.4. Fog starts at a distance of 30 and
// is complete at 140, so a point 85 away is mixed half and half.
const char* kRawFs = R"(
uniform vec4 uColor;
uniform vec3 uSun;
uniform vec3 uEye;
in vec3 vNormal;
in vec3 vWorld;
layout(location = 0) out vec4 o;
void main() {
    vec3 n = normalize(vNormal);
    vec3 c = uColor.rgb * (vec3(0.4) + vec3(0.8) * max(dot(n, -uSun), 0.0));
    float f = clamp((distance(vWorld, uEye) - 30.0) / 110.0, 0.0, 1.0);
    o = vec4(mix(c, vec3(0.8, 0.86, 0.92), f), 1.0);
}
)";
// Writing w into z makes the depth exactly 1.0 after the divide, the far plane. On a unit dome
// aPos.y is the sine of the elevation: a height of 0.25 is halfway between the two colours, since
// sqrt(0.25) = 0.5, and everything below the horizon keeps the horizon colour.
const char* kRawSkyVs = R"(
uniform mat4 uViewProj;
uniform vec3 uTop;
uniform vec3 uHorizon;
in vec3 aPos;
out vec3 vColor;
void main() {
    vColor = mix(uHorizon, uTop, sqrt(max(aPos.y, 0.0)));
    gl_Position = (uViewProj * vec4(aPos, 1.0)).xyww;
}
)";
const char* kRawSkyFs = R"(
in vec3 vColor;
layout(location = 0) out vec4 o;
void main() { o = vec4(vColor, 1.0); }
)";
// UI boxes: a rounded rect with a border, from its local position and half size.
const char* kRawBoxVs = R"(
uniform vec2 uScreen;
in vec2 aPos;
in vec2 aLocal;
in vec2 aHalf;
in vec4 aColor;
in vec4 aBorder;
in vec2 aShape;
out vec2 vLocal;
flat out vec2 vHalf;
flat out vec4 vColor;
flat out vec4 vBorder;
flat out vec2 vShape;
void main() {
    vLocal = aLocal; vHalf = aHalf; vColor = aColor; vBorder = aBorder; vShape = aShape;
    gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";
// d is the signed distance to the rounded edge, negative inside. With half size (59, 15), radius 8
// and border 1.5, the centre has d = -15 and shows the fill; the middle of the right edge has d =
// 0, shows the border colour and is half covered, which smooths the rim over one pixel. The result
// is premultiplied by alpha, as the blend function in Frame expects.
const char* kRawBoxFs = R"(
in vec2 vLocal;
flat in vec2 vHalf;
flat in vec4 vColor;
flat in vec4 vBorder;
flat in vec2 vShape; // corner radius, border width
layout(location = 0) out vec4 o;
void main() {
    vec2 q = abs(vLocal) - vHalf + vec2(vShape.x);
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vShape.x;
    vec4 c = mix(vColor, vBorder, clamp(d + vShape.y + 0.5, 0.0, 1.0));
    o = vec4(c.rgb * c.a, c.a) * clamp(0.5 - d, 0.0, 1.0);
}
)";
// UI text: coverage and an outline cut from the distance channel of the glyph texture.
const char* kRawTextVs = R"(
uniform vec2 uScreen;
uniform vec2 uTexScale;
in vec2 aPos;
in vec2 aUv;
in vec4 aColor;
in vec4 aOutline;
out vec2 vUv;
flat out vec4 vColor;
flat out vec4 vOutline;
void main() {
    vUv = aUv * uTexScale; vColor = aColor; vOutline = aOutline;
    gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";
const char* kRawTextFs = R"(
uniform sampler2D uGlyphs; // r: coverage, g: distance
uniform float uRange;
uniform float uOutline;
in vec2 vUv;
flat in vec4 vColor;
flat in vec4 vOutline;
layout(location = 0) out vec4 o;
void main() {
    vec2 t = texture(uGlyphs, vUv).rg;
    vec4 text = vec4(vColor.rgb * vColor.a, vColor.a) * t.r;
    float edge = clamp(uOutline + 0.5 - (1.0 - t.g) * uRange, 0.0, 1.0);
    o = text + vec4(vOutline.rgb * vOutline.a, vOutline.a) * edge * (1.0 - text.a);
}
)";

// The floor: the same boxes, one draw each with a model matrix and colour, a plain lit shader;
// the sky dome behind them; the UI's boxes and glyphs (placed where the engine's layout puts
// them, found once) written into a vertex buffer and uploaded every frame, then drawn in two
// calls (boxes, then text: the widgets do not overlap).
struct RawScene {
    // One corner of a UI box. Colours are packed as four bytes and reach the shader as a vec4 of 0
    // to 1. Everything but pos and local is the same at all four corners, which is why the shader
    // reads it flat.
    struct BoxVertex {
        Vec2 pos, local, half;
        uint32_t color, border;
        Vec2 shape;
    };
    struct TextVertex {
        Vec2 pos, uv;
        uint32_t color, outline;
    };
    // Two opposite corners describe the whole rectangle; WriteUi makes the other two by mixing
    // their x and y. The glyphs of a widget are the run [first, first + count) in glyphs.
    struct Widget {
        Vec2 p0, p1, l0, l1, half; // opposite corners: screen and local positions
        uint32_t color, border;
        float radius, borderWidth;
        uint32_t first, count; // its glyphs
    };
    struct Glyph {
        Vec2 p0, p1, uv0, uv1;
        uint32_t color, outline;
    };
    GlProgram box, sky, uiBox, uiText;
    GLuint vao = 0, vbo = 0, ibo = 0, skyVao = 0, skyVbo = 0, skyIbo = 0;
    GLuint boxVao = 0, boxVbo = 0, textVao = 0, textVbo = 0, quadIbo = 0, glyphTex = 0;
    GLsizei indexCount = 0, skyIndexCount = 0;
    Mat4 viewProj{1}, skyViewProj{1}, models[kBoxes];
    Color colors[kBoxes];
    Vec3 eye{0, 8, -14}, sun;
    Color skyTop, skyHorizon;
    // Uniform locations are looked up once in the constructor, so the timed frames do no lookups
    // by name.
    GLint lViewProj, lModel, lColor, lSun, lEye, lSkyViewProj, lSkyTop, lSkyHorizon, lBoxScreen, lTextScreen;
    std::vector<Widget> widgets;
    std::vector<Glyph> glyphs;
    std::vector<BoxVertex> boxVerts;
    std::vector<TextVertex> textVerts;
    bool withUi;

    // Records the attribute in the bound vertex array, reading from the buffer bound to
    // GL_ARRAY_BUFFER at this moment. Both must be bound before the call. The offset goes through
    // a pointer because the GL call takes it that way.
    static void Attr(GLuint i, GLint n, GLenum type, GLboolean norm, GLsizei stride, size_t offset) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, n, type, norm, stride, reinterpret_cast<void*>(offset));
    }

    // Needs a current GL context. All one-time work is done here, outside the timed loop: shaders,
    // static buffers, matrices, the dome and the UI layout.
    explicit RawScene(bool ui_ = true) : withUi(ui_) {
        // The attribute names are listed in the order of the slots later passed to Attr: aPos is
        // 0, aNormal is 1, and likewise for the other programs.
        box.Build("raw box", kRawVs, kRawFs, {"aPos", "aNormal"});
        sky.Build("raw sky", kRawSkyVs, kRawSkyFs, {"aPos"});
        uiBox.Build("raw ui box", kRawBoxVs, kRawBoxFs, {"aPos", "aLocal", "aHalf", "aColor", "aBorder", "aShape"});
        uiText.Build("raw ui text", kRawTextVs, kRawTextFs, {"aPos", "aUv", "aColor", "aOutline"});
        lViewProj = box.Loc("uViewProj"), lModel = box.Loc("uModel"), lColor = box.Loc("uColor");
        lSun = box.Loc("uSun"), lEye = box.Loc("uEye");
        lSkyViewProj = sky.Loc("uViewProj"), lSkyTop = sky.Loc("uTop"), lSkyHorizon = sky.Loc("uHorizon");
        lBoxScreen = uiBox.Loc("uScreen"), lTextScreen = uiText.Loc("uScreen");
        auto mesh = shapes::Box({1, 1, 1});
        glGenVertexArrays(1, &vao);
        glBindVertexArray(vao);
        glGenBuffers(1, &vbo);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        // GL takes its own copy of the data, so the mesh may go out of scope when the constructor
        // ends.
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh->vertices.size() * sizeof(Vertex)), mesh->vertices.data(), GL_STATIC_DRAW);
        glGenBuffers(1, &ibo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh->indices.size() * 4), mesh->indices.data(), GL_STATIC_DRAW);
        Attr(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), 0);
        Attr(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), 12);
        indexCount = GLsizei(mesh->indices.size());
        // The view matrix is the inverse of the camera's own placement, rotated first and then
        // moved to eye.
        Mat4 view = glm::inverse(glm::translate(Mat4(1), eye) * glm::mat4_cast(Euler(22, 0, 0)));
        // Left-handed, with depth running from -1 to 1 in clip space, the OpenGL default.
        Mat4 proj = glm::perspectiveLH_NO(glm::radians(60.0f), float(kW) / float(kH), 0.1f, 500.0f);
        viewProj = proj * view;
        // Cutting the view down to 3x3 drops its translation, so the dome stays centred on the eye
        // and a radius of 1 is enough.
        skyViewProj = proj * Mat4(glm::mat3(view));
        sun = Euler(50, -30, 0) * kForward;
        for (int i = 0; i < kBoxes; ++i) models[i] = glm::translate(Mat4(1), BoxPosition(i)), colors[i] = BoxColor(i);
        // Built only to read its default sky colours, which EngineScene leaves untouched, so both
        // skies share one gradient.
        Camera defaults;
        skyTop = defaults.skyTop, skyHorizon = defaults.skyHorizon;
        BuildDome();
        BuildUi();
    }

    // A unit dome, rings crowding the horizon, as a sky of any program would be drawn.
    void BuildDome() {
        // Elevations in degrees. Colour is computed at the vertices and interpolated between
        // rings, and the square root changes fastest just above 0, so the rings are closest there.
        const float rings[] = {-90, -20, -5, 0, 3, 7, 12, 18, 26, 36, 48, 63, 78, 90};
        const int segments = 24, n = int(sizeof(rings) / sizeof(rings[0]));
        std::vector<Vec3> pos;
        std::vector<uint32_t> idx;
        // Each ring has 25 vertices for 24 segments: the last repeats the first, so the index code
        // below needs no wrap-around at the seam.
        for (int r = 0; r < n; ++r)
            for (int sgm = 0; sgm <= segments; ++sgm) {
                float e = glm::radians(rings[r]), a = float(sgm) / float(segments) * 6.2831853f;
                pos.push_back({std::cos(e) * std::cos(a), std::sin(e), std::cos(e) * std::sin(a)});
            }
        for (int r = 0; r + 1 < n; ++r)
            for (int sgm = 0; sgm < segments; ++sgm) {
                // a and b are neighbours on one ring, c and d the points above them on the next.
                // For r = 1, sgm = 0 they are 25, 26, 50 and 51, giving triangles 25-26-51 and
                // 25-51-50.
                uint32_t a = uint32_t(r * (segments + 1) + sgm), b = a + 1, c = a + uint32_t(segments + 1), d = c + 1;
                idx.insert(idx.end(), {a, b, d, a, d, c});
            }
        glGenVertexArrays(1, &skyVao);
        glBindVertexArray(skyVao);
        glGenBuffers(1, &skyVbo);
        glBindBuffer(GL_ARRAY_BUFFER, skyVbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(pos.size() * sizeof(Vec3)), pos.data(), GL_STATIC_DRAW);
        glGenBuffers(1, &skyIbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, skyIbo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(idx.size() * 4), idx.data(), GL_STATIC_DRAW);
        Attr(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vec3), 0);
        skyIndexCount = GLsizei(idx.size());
    }

    // Where every box and glyph goes, taken once from the engine's layout of the same UI (so both
    // sides shade the same pixels), and the glyphs' texture.
    void BuildUi() {
        // The font, atlas and batcher live only in this method. What the frames need is copied out
        // into widgets, glyphs and the texture.
        Font font;
        std::string path = FontLocator::Find();
        if (!path.empty()) font.LoadFile(path);
        GlyphAtlas atlas(font);
        SpriteAtlas sprites(SpriteLibrary::Instance());
        UiBatcher batcher(&font, &atlas, &sprites);
        UiDrawList list;
        FillUi(list);
        batcher.Build(list);
        const auto& v = batcher.vertices();
        // Four vertices make a quad, and since the quads are upright, vertices 0 and 2 as opposite
        // corners say it all. Writing the test as q + 3 < size also copes with an empty list,
        // where size - 3 would wrap around.
        for (size_t q = 0; q + 3 < v.size(); q += 4) {
            const UiVertex& a = v[q];
            const UiVertex& c = v[q + 2];
            // The kind of quad is stored as a float, so it is rounded before comparing. Kind 2 is
            // treated as a glyph and anything else as a box.
            if (int(a.shape.w + 0.5f) == 2) {
                glyphs.push_back({a.position, c.position, a.uv, c.uv, a.color, a.color2});
                // A glyph belongs to the box most recently seen, so this relies on each widget's
                // glyphs following its box. One that came before any box would be stored but never
                // drawn.
                if (!widgets.empty()) ++widgets.back().count;
            } else {
                widgets.push_back({a.position, c.position, a.local, c.local, a.half, a.color, a.color2, a.shape.x,
                                   a.shape.y, uint32_t(glyphs.size()), 0});
            }
        }
        // Coverage and distance, as the atlas keeps them.
        glGenTextures(1, &glyphTex);
        glBindTexture(GL_TEXTURE_2D, glyphTex);
        // Texels are two bytes, so a row need not be a multiple of four. At the default alignment
        // of 4 a row 5 texels wide would be read as 12 bytes instead of 10, skewing the image.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RG8, atlas.width(), atlas.height(), 0, GL_RG, GL_UNSIGNED_BYTE,
                     atlas.pixels().data());
        // The texture has one level only. The default minifying filter expects mipmaps, and
        // without this line the texture would count as incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // glUniform calls act on the program in use, so it is selected first. These values do not
        // change between frames and are set just once.
        uiText.Use();
        glUniform1i(uiText.Loc("uGlyphs"), 0);
        // The batcher's texture coordinates count texels; this scales them to 0 to 1. In an atlas
        // 1024 wide, texel 256 becomes 0.25.
        glUniform2f(uiText.Loc("uTexScale"), 1.0f / float(atlas.width()), 1.0f / float(atlas.height()));
        glUniform1f(uiText.Loc("uRange"), float(GlyphAtlas::kMargin));
        glUniform1f(uiText.Loc("uOutline"), 1.0f);

        std::vector<uint32_t> idx;
        // One index buffer serves boxes and text, so it is sized for whichever has more quads.
        // Quad 2 gets 8, 9, 10, 8, 10, 11.
        for (uint32_t q = 0; q < uint32_t(std::max(widgets.size(), glyphs.size())); ++q)
            for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) idx.push_back(q * 4 + k);
        glGenBuffers(1, &quadIbo);
        glGenVertexArrays(1, &boxVao);
        glBindVertexArray(boxVao);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIbo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(idx.size() * 4), idx.data(), GL_STATIC_DRAW);
        glGenBuffers(1, &boxVbo);
        glBindBuffer(GL_ARRAY_BUFFER, boxVbo);
        const GLsizei bs = sizeof(BoxVertex);
        Attr(0, 2, GL_FLOAT, GL_FALSE, bs, offsetof(BoxVertex, pos));
        Attr(1, 2, GL_FLOAT, GL_FALSE, bs, offsetof(BoxVertex, local));
        Attr(2, 2, GL_FLOAT, GL_FALSE, bs, offsetof(BoxVertex, half));
        // GL_TRUE asks for normalising: a byte of 255 arrives in the shader as 1.0.
        Attr(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, bs, offsetof(BoxVertex, color));
        Attr(4, 4, GL_UNSIGNED_BYTE, GL_TRUE, bs, offsetof(BoxVertex, border));
        Attr(5, 2, GL_FLOAT, GL_FALSE, bs, offsetof(BoxVertex, shape));
        glGenVertexArrays(1, &textVao);
        glBindVertexArray(textVao);
        // The index buffer binding is part of the vertex array, so it has to be made again for
        // this one.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIbo);
        glGenBuffers(1, &textVbo);
        glBindBuffer(GL_ARRAY_BUFFER, textVbo);
        const GLsizei ts = sizeof(TextVertex);
        Attr(0, 2, GL_FLOAT, GL_FALSE, ts, offsetof(TextVertex, pos));
        Attr(1, 2, GL_FLOAT, GL_FALSE, ts, offsetof(TextVertex, uv));
        Attr(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, ts, offsetof(TextVertex, color));
        Attr(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, ts, offsetof(TextVertex, outline));
    }

    // The UI's vertices written again, as a program whose UI may change every frame must.
    void WriteUi() {
        // Clearing keeps the capacity, so after the first frame these vectors can be refilled
        // without allocating.
        boxVerts.clear();
        textVerts.clear();
        for (const Widget& w : widgets) {
            const Vec2 shape(w.radius, w.borderWidth);
            // Corners go round the rectangle: p0, then (p1.x, p0.y), p1 and (p0.x, p1.y). The
            // shared indices split it along p0 to p1, so this order must hold for boxes and glyphs
            // alike.
            boxVerts.push_back({w.p0, w.l0, w.half, w.color, w.border, shape});
            boxVerts.push_back({{w.p1.x, w.p0.y}, {w.l1.x, w.l0.y}, w.half, w.color, w.border, shape});
            boxVerts.push_back({w.p1, w.l1, w.half, w.color, w.border, shape});
            boxVerts.push_back({{w.p0.x, w.p1.y}, {w.l0.x, w.l1.y}, w.half, w.color, w.border, shape});
            for (uint32_t g = w.first; g < w.first + w.count; ++g) {
                const Glyph& q = glyphs[g];
                textVerts.push_back({q.p0, q.uv0, q.color, q.outline});
                textVerts.push_back({{q.p1.x, q.p0.y}, {q.uv1.x, q.uv0.y}, q.color, q.outline});
                textVerts.push_back({q.p1, q.uv1, q.color, q.outline});
                textVerts.push_back({{q.p0.x, q.p1.y}, {q.uv0.x, q.uv1.y}, q.color, q.outline});
            }
        }
        glBindBuffer(GL_ARRAY_BUFFER, boxVbo);
        // Giving the buffer new storage each frame lets the driver avoid waiting for a draw that
        // still reads the old one. The buffer name stays the same, so the vertex array remains
        // valid.
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(boxVerts.size() * sizeof(BoxVertex)), boxVerts.data(), GL_STREAM_DRAW);
        glBindBuffer(GL_ARRAY_BUFFER, textVbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(textVerts.size() * sizeof(TextVertex)), textVerts.data(),
                     GL_STREAM_DRAW);
    }

    // Sets its render state anew each time, because the engine's renderer draws in the same
    // context between two calls and may leave other settings behind.
    void Frame() {
        glViewport(0, 0, kW, kH);
        glClearColor(skyHorizon.r, skyHorizon.g, skyHorizon.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        // LEQUAL rather than LESS, because the sky's depth equals the cleared value of 1.0 and
        // would otherwise fail everywhere.
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CW);
        glDisable(GL_BLEND);
        box.Use();
        glUniformMatrix4fv(lViewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
        glUniform3fv(lSun, 1, glm::value_ptr(sun));
        glUniform3fv(lEye, 1, glm::value_ptr(eye));
        glBindVertexArray(vao);
        for (int i = 0; i < kBoxes; ++i) {
            glUniformMatrix4fv(lModel, 1, GL_FALSE, glm::value_ptr(models[i]));
            glUniform4f(lColor, colors[i].r, colors[i].g, colors[i].b, 1);
            glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
        }
        // The sky last, at the far plane: pixels the boxes cover fail the depth test.
        glDepthMask(GL_FALSE);
        // The dome is seen from the inside, so its triangles must not be culled by winding.
        glDisable(GL_CULL_FACE);
        sky.Use();
        glUniformMatrix4fv(lSkyViewProj, 1, GL_FALSE, glm::value_ptr(skyViewProj));
        glUniform3f(lSkyTop, skyTop.r, skyTop.g, skyTop.b);
        glUniform3f(lSkyHorizon, skyHorizon.r, skyHorizon.g, skyHorizon.b);
        glBindVertexArray(skyVao);
        glDrawElements(GL_TRIANGLES, skyIndexCount, GL_UNSIGNED_INT, nullptr);
        // glClear obeys the depth mask. Left off, it would keep the next frame's clear from
        // resetting the depth buffer.
        glDepthMask(GL_TRUE);
        if (withUi) {
            WriteUi();
            // From here on drawing order alone decides what is on top: boxes first, then text.
            glDisable(GL_DEPTH_TEST);
            glEnable(GL_BLEND);
            // The source factor is GL_ONE because the UI shaders have already multiplied colour by
            // alpha.
            glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            uiBox.Use();
            glUniform2f(lBoxScreen, float(kW), float(kH));
            glBindVertexArray(boxVao);
            // Four vertices become six indices: 800 vertices give 1200.
            glDrawElements(GL_TRIANGLES, GLsizei(boxVerts.size() / 4 * 6), GL_UNSIGNED_INT, nullptr);
            uiText.Use();
            glUniform2f(lTextScreen, float(kW), float(kH));
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, glyphTex);
            glBindVertexArray(textVao);
            glDrawElements(GL_TRIANGLES, GLsizei(textVerts.size() / 4 * 6), GL_UNSIGNED_INT, nullptr);
        }
        glFinish();
    }
};

// Place it at the top of a benchmark, before any scene is built: its first use creates the
// context, and its return leaves the calling function.
#define NEED_GL(state)                                                   \
    if (!Ctx().ok) {                                                     \
        state.SkipWithError("no off-screen GL context");                 \
        return;                                                          \
    }

void BM_EngineFrame(benchmark::State& state) {
    NEED_GL(state);
    EngineScene scene;
    for (auto _ : state) scene.Frame();
    state.counters["draw_calls"] = double(Ctx().renderer.stats().drawCalls);
    state.counters["ui_draw_calls"] = double(Ctx().renderer.stats().uiDrawCalls);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond);

void BM_RawFrame(benchmark::State& state) {
    NEED_GL(state);
    RawScene raw;
    for (auto _ : state) raw.Frame();
}
BENCHMARK(BM_RawFrame)->Unit(benchmark::kMillisecond);

// CPU time of the whole process: llvmpipe shades on worker threads, and on a busy machine their
// total work varies far less than the wall clock does.
double ProcessCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// Arg 1: the whole frame; arg 0: the 3D part alone (no UI on either side).
void BM_Interleaved_EngineOverRaw(benchmark::State& state) {
    NEED_GL(state);
    const bool withUi = state.range(0) != 0;
    EngineScene scene(withUi);
    RawScene raw(withUi);
    std::vector<double> engineMs, rawMs, engineCpu, rawCpu;
    using Clock = std::chrono::steady_clock;
    int i = 0;
    for (auto _ : state) {
        ++i;
        for (int pass = 0; pass < 2; ++pass) {
            // i starts at 1, so odd iterations run the raw frame first and even ones the engine.
            // Either way both run exactly once per iteration.
            const bool engineTurn = (pass == 0) == (i % 2 == 0);
            const auto t0 = Clock::now();
            const double c0 = ProcessCpuMs();
            if (engineTurn) scene.Frame();
            else raw.Frame();
            // CPU time is read inside the wall-clock span, and the results are stored after both
            // readings, so growing the vectors is not timed.
            const double cpu = ProcessCpuMs() - c0;
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            (engineTurn ? engineMs : rawMs).push_back(ms);
            (engineTurn ? engineCpu : rawCpu).push_back(cpu);
        }
    }
    // With no samples there is nothing to take a median of or divide by.
    if (engineMs.empty()) return;
    // The ratio is taken between the two medians, not as a median of per-iteration ratios, so a
    // rare slow frame on either side hardly moves it.
    const double e = bench::Median(engineMs), r = bench::Median(rawMs);
    const double cpu = bench::Median(engineCpu) / bench::Median(rawCpu);
    if (withUi) {
        bench::ReportRatio(fmt::format("engine frame / raw GL frame (500 lit boxes + {} widgets, 1280x720, median, same run)",
                                       kWidgets),
                           e / r, 1.5);
        bench::ReportNote("  the same in CPU time of all threads (steadier on a busy machine)", fmt::format("{:.3f}x", cpu));
        bench::ReportNote("UI draw calls", fmt::format("{} (all draw calls in the frame: {})",
                                                       Ctx().renderer.stats().uiDrawCalls, Ctx().renderer.stats().drawCalls));
    } else {
        bench::ReportNote("  the 3D part alone (wall)", fmt::format("{:.3f}x", e / r));
    }
    state.counters["engine_ms"] = e;
    state.counters["raw_ms"] = r;
    state.counters["ratio"] = e / r;
    state.counters["cpu_ratio"] = cpu;
}
// The minimum time applies to each argument separately, so the whole frame and the 3D part both
// collect about three seconds of samples.
BENCHMARK(BM_Interleaved_EngineOverRaw)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace
