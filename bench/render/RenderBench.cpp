// One frame of 500 lit boxes and a 200-widget UI at 1280x720, off-screen, through the engine
// (world frame, gather, GL renderer) against a raw GL loop drawing the same boxes and the same
// UI quads with minimal shaders. The interleaved case times both in the same iterations, so
// machine noise hits both alike; its ratio is the figure to watch. Each frame ends in glFinish.
#include <epoxy/gl.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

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

Vec3 BoxPosition(int i) { return {float(i % 25) * 2.0f - 24.0f, 0.5f + float((i / 25) % 4) * 1.5f, 6.0f + float(i / 100) * 4.0f + float(i % 7) * 0.3f}; }
Color BoxColor(int i) { return Color::FromHex(i % 3 == 0 ? 0xc9a27e : i % 3 == 1 ? 0x8fa3b8 : 0xa7b58a); }

void FillUi(UiDrawList& ui) {
    ui.Clear();
    for (int i = 0; i < kWidgets; ++i) {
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

struct Context {
    std::unique_ptr<Window> window;
    GLRenderer renderer;
    bool ok = false;
    Context() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        window = Window::Open("bench", kW, kH, false, false);
        if (!window) return;
        window->SetVsync(false);
        Screen::SetSize(kW, kH);
        ok = renderer.Init();
        renderer.SetViewportSize(kW, kH);
    }
};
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
        cam->transform().SetPosition({0, 8, -14});
        cam->transform().SetEulerAngles({22, 0, 0});
        cam->AddComponent<Camera>();
        SceneObject* sun = world.CreateObject("Sun");
        sun->transform().SetEulerAngles({50, -30, 0});
        sun->AddComponent<Light>()->type = LightType::Directional;
        for (int i = 0; i < kBoxes; ++i) {
            SceneObject* o = world.CreateObject("Box");
            o->transform().SetPosition(BoxPosition(i));
            auto* r = o->AddComponent<MeshRenderer>();
            r->material.color = BoxColor(i);
        }
    }
    void Frame() {
        world.Frame(1 / 60.0f);
        if (withUi) FillUi(ui);
        else ui.Clear();
        Ctx().renderer.Render(world, ui);
        glFinish();
    }
};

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
const char* kRawUiVs = R"(
uniform vec2 uScreen;
in vec2 aPos;
in vec4 aColor;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";
const char* kRawUiFs = R"(
in vec4 vColor;
layout(location = 0) out vec4 o;
void main() { o = vec4(vColor.rgb * vColor.a, vColor.a); }
)";

// The floor: the same boxes, one draw each with a model matrix and colour, a plain lit shader;
// the same UI quads (positions from the engine's batcher) from a static buffer in one call.
struct RawScene {
    GlProgram box, ui;
    GLuint vao = 0, vbo = 0, ibo = 0, uiVao = 0, uiVbo = 0, uiIbo = 0;
    GLsizei indexCount = 0, uiIndexCount = 0;
    Mat4 viewProj{1}, models[kBoxes];
    Color colors[kBoxes];
    Vec3 eye{0, 8, -14}, sun;
    GLint lViewProj, lModel, lColor, lSun, lEye, lScreen;
    bool withUi;

    explicit RawScene(bool ui_ = true) : withUi(ui_) {
        box.Build("raw box", kRawVs, kRawFs, {"aPos", "aNormal"});
        ui.Build("raw ui", kRawUiVs, kRawUiFs, {"aPos", "aColor"});
        lViewProj = box.Loc("uViewProj"), lModel = box.Loc("uModel"), lColor = box.Loc("uColor");
        lSun = box.Loc("uSun"), lEye = box.Loc("uEye"), lScreen = ui.Loc("uScreen");
        auto mesh = shapes::Box({1, 1, 1});
        glGenVertexArrays(1, &vao);
        glBindVertexArray(vao);
        glGenBuffers(1, &vbo);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh->vertices.size() * sizeof(Vertex)), mesh->vertices.data(), GL_STATIC_DRAW);
        glGenBuffers(1, &ibo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh->indices.size() * 4), mesh->indices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(12));
        indexCount = GLsizei(mesh->indices.size());
        Mat4 view = glm::inverse(glm::translate(Mat4(1), eye) * glm::mat4_cast(Euler(22, 0, 0)));
        viewProj = glm::perspectiveLH_NO(glm::radians(60.0f), float(kW) / float(kH), 0.1f, 500.0f) * view;
        sun = Euler(50, -30, 0) * kForward;
        for (int i = 0; i < kBoxes; ++i) models[i] = glm::translate(Mat4(1), BoxPosition(i)), colors[i] = BoxColor(i);

        // The UI's quads, as the engine lays them out, flattened to position + colour.
        Font font;
        std::string path = FontLocator::Find();
        if (!path.empty()) font.LoadFile(path);
        GlyphAtlas glyphs(font);
        SpriteAtlas sprites(SpriteLibrary::Instance());
        UiBatcher batcher(&font, &glyphs, &sprites);
        UiDrawList list;
        FillUi(list);
        batcher.Build(list);
        struct V {
            Vec2 p;
            uint32_t c;
        };
        std::vector<V> verts;
        for (const UiVertex& v : batcher.vertices()) verts.push_back({v.position, v.color});
        std::vector<uint32_t> idx;
        for (uint32_t q = 0; q < verts.size() / 4; ++q)
            for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) idx.push_back(q * 4 + k);
        uiIndexCount = GLsizei(idx.size());
        glGenVertexArrays(1, &uiVao);
        glBindVertexArray(uiVao);
        glGenBuffers(1, &uiVbo);
        glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(verts.size() * sizeof(V)), verts.data(), GL_STATIC_DRAW);
        glGenBuffers(1, &uiIbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIbo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(idx.size() * 4), idx.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(V), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(V), reinterpret_cast<void*>(8));
    }
    void Frame() {
        glViewport(0, 0, kW, kH);
        glClearColor(0.8f, 0.86f, 0.92f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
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
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        ui.Use();
        glUniform2f(lScreen, float(kW), float(kH));
        glBindVertexArray(uiVao);
        if (withUi) glDrawElements(GL_TRIANGLES, uiIndexCount, GL_UNSIGNED_INT, nullptr);
        glFinish();
    }
};

double g_ratio = 0, g_cpuRatio = 0, g_worldRatio = 0;
size_t g_uiCalls = 0, g_calls = 0;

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

double Median(std::vector<double>& v) {
    std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
    return v[v.size() / 2];
}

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
            const bool engineTurn = (pass == 0) == (i % 2 == 0);
            const auto t0 = Clock::now();
            const double c0 = ProcessCpuMs();
            if (engineTurn) scene.Frame();
            else raw.Frame();
            const double cpu = ProcessCpuMs() - c0;
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            (engineTurn ? engineMs : rawMs).push_back(ms);
            (engineTurn ? engineCpu : rawCpu).push_back(cpu);
        }
    }
    if (engineMs.empty()) return;
    const double e = Median(engineMs), r = Median(rawMs);
    const double cpu = Median(engineCpu) / Median(rawCpu);
    if (withUi) {
        g_ratio = e / r;
        g_cpuRatio = cpu;
        g_uiCalls = Ctx().renderer.stats().uiDrawCalls;
        g_calls = Ctx().renderer.stats().drawCalls;
    } else {
        g_worldRatio = e / r;
    }
    state.counters["engine_ms"] = e;
    state.counters["raw_ms"] = r;
    state.counters["ratio"] = e / r;
    state.counters["cpu_ratio"] = cpu;
}
BENCHMARK(BM_Interleaved_EngineOverRaw)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

int main(int argc, char** argv) {
    Log::SetMinimumLevel(LogLevel::Warning);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_ratio > 0) {
        std::printf("engine frame / raw GL frame (500 lit boxes + %d widgets, 1280x720, median, same run): %.3fx "
                    "(target at most 1.5x)\n", kWidgets, g_ratio);
        std::printf("  the same in CPU time of all threads (steadier on a busy machine): %.3fx\n", g_cpuRatio);
        if (g_worldRatio > 0) std::printf("  the 3D part alone (wall): %.3fx\n", g_worldRatio);
        std::printf("UI draw calls: %zu (all draw calls in the frame: %zu)\n", g_uiCalls, g_calls);
    }
    return 0;
}
