#include <gtest/gtest.h>

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/platform/ImageDecode.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/window/Window.h"

namespace ps {
namespace {

constexpr int kW = 320, kH = 180;

// Keeps the GL driver's libraries mapped after the window closes. Unloaded, their globals are
// no longer scanned at exit and the leak checker reports what only they pointed to.
void PinGlDriver() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            std::string name = info->dlpi_name ? info->dlpi_name : "";
            for (const char* part : {"dri", "EGL", "LLVM", "gallium", "glapi"})
                if (name.find(part) != std::string::npos) {
                    dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
                    break;
                }
            return 0;
        },
        nullptr);
}

// One off-screen context for the suite: opening a window costs tens of milliseconds.
class GLRendererTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        window_ = Window::Open("test", kW, kH, false, false).release();
        if (!window_) return;
        PinGlDriver();
        renderer_ = new GLRenderer;
        if (!renderer_->Init()) {
            delete renderer_;
            renderer_ = nullptr;
        }
    }
    static void TearDownTestSuite() {
        delete renderer_;
        delete window_;
        renderer_ = nullptr;
        window_ = nullptr;
    }
    void SetUp() override {
        if (!window_ || !renderer_) GTEST_SKIP() << "no off-screen GL context here";
        int w, h;
        window_->DrawableSize(w, h);
        ASSERT_EQ(w, kW);
        Screen::SetSize(kW, kH);
        renderer_->SetViewportSize(kW, kH);
        world.MakeCurrent();
        world.AddSystem<RenderSystem>();
        auto* o = world.CreateObject("Camera");
        o->SetTag("MainCamera");
        cam = o->AddComponent<Camera>();
        cam->fog = false;
        cam->skyTop = cam->skyHorizon = Color(0, 0, 1, 1); // a flat blue sky
    }
    MeshRenderer* UnlitBox(const Vec3& at, const Vec3& size, const Color& c) {
        auto* o = world.CreateObject("Box");
        o->transform().SetPosition(at);
        auto* r = o->AddComponent<MeshRenderer>();
        r->size = size;
        r->material.color = c;
        r->material.unlit = true;
        r->Refresh();
        return r;
    }
    // Renders and reads the frame back (top row first).
    void Draw() {
        world.Frame(1 / 60.0f);
        renderer_->Render(world, ui);
        int w, h;
        ASSERT_TRUE(window_->ReadPixels(pixels, w, h));
    }
    Color At(int x, int y) const {
        const uint8_t* p = &pixels[(size_t(y) * kW + size_t(x)) * 4];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
    }
    static void ExpectColor(const Color& got, const Color& want, const char* where) {
        EXPECT_NEAR(got.r, want.r, 0.02f) << where;
        EXPECT_NEAR(got.g, want.g, 0.02f) << where;
        EXPECT_NEAR(got.b, want.b, 0.02f) << where;
    }

    static Window* window_;
    static GLRenderer* renderer_;
    World world;
    Camera* cam = nullptr;
    UiDrawList ui;
    std::vector<uint8_t> pixels;
};
Window* GLRendererTest::window_ = nullptr;
GLRenderer* GLRendererTest::renderer_ = nullptr;

TEST_F(GLRendererTest, FrontFacesDrawAndBackFacesAreCulled) {
    UnlitBox({0, 0, 5}, {2, 2, 2}, Color(1, 0, 0, 1));
    UnlitBox({-3, 0, 8}, {1, 1, 1}, Color(0, 1, 0, 1)); // to the left of the screen centre
    Draw();
    ExpectColor(At(kW / 2, kH / 2), Color(1, 0, 0), "box ahead");
    ExpectColor(At(5, 5), Color(0, 0, 1), "sky");
    // +X is right on screen, so a box at -X shows on the left half.
    Vec3 p = cam->WorldToScreen({-3, 0, 8});
    EXPECT_LT(p.x, kW / 2);
    ExpectColor(At(int(p.x), int(p.y)), Color(0, 1, 0), "box at -X");
    EXPECT_EQ(renderer_->stats().meshDraws, 2u);

    // From inside a box only back faces face the camera: all culled, the sky shows.
    cam->transform().SetPosition({0, 0, 5});
    Draw();
    ExpectColor(At(kW / 2, kH / 2), Color(0, 0, 1), "inside the box");
}

TEST_F(GLRendererTest, NearerSurfacesHideFartherOnes) {
    UnlitBox({0, 0, 10}, {4, 4, 1}, Color(0, 1, 0, 1));
    UnlitBox({0, 0, 5}, {1, 1, 1}, Color(1, 1, 0, 1)); // created second, drawn in front
    UnlitBox({0, 0, 20}, {8, 8, 1}, Color(1, 0, 1, 1));
    Draw();
    ExpectColor(At(kW / 2, kH / 2), Color(1, 1, 0), "nearest box");
}

TEST_F(GLRendererTest, EffectsFaceTheCameraAndBlend) {
    world.Frame(1 / 60.0f);
    RenderQueue& q = world.GetSystem<RenderSystem>()->queue();
    Billboard square;
    square.position = {-1.5f, 0, 6};
    square.size = {1, 1};
    square.color = Color(1, 1, 0, 1);
    square.shape = BillboardShape::Square;
    q.AddBillboard(square);
    Billboard glow = square;
    glow.position = {1.5f, 0, 6};
    glow.color = Color(1, 0, 0, 1);
    glow.blend = BlendMode::Additive; // adds red onto the blue sky
    q.AddBillboard(glow);
    LinePoint line[2] = {{{-3, -1.5f, 6}, 0.4f, Color(0, 1, 0, 1)}, {{3, -1.5f, 6}, 0.4f, Color(0, 1, 0, 1)}};
    q.AddLineStrip(line, 2);
    renderer_->Render(world, ui);
    int w, h;
    ASSERT_TRUE(window_->ReadPixels(pixels, w, h));
    Vec3 a = cam->WorldToScreen(square.position), b = cam->WorldToScreen(glow.position);
    Vec3 c = cam->WorldToScreen({0, -1.5f, 6});
    ExpectColor(At(int(a.x), int(a.y)), Color(1, 1, 0), "alpha billboard");
    ExpectColor(At(int(b.x), int(b.y)), Color(1, 0, 1), "additive billboard");
    Color mid = At(int(c.x), int(c.y)); // the ribbon's soft edge leaves its centre green
    EXPECT_GT(mid.g, 0.9f);
    EXPECT_LT(mid.b, 0.1f);
    EXPECT_EQ(renderer_->stats().billboards, 2u);
}

TEST_F(GLRendererTest, RoundEffectsLeaveTheCornersOfTheirQuadsClear) {
    // Puffs, dots and flashes in either blend: the centre shows the effect, the corners of its
    // quad show the sky untouched, so a cloud of them never shows a rectangle.
    struct Case {
        BillboardShape shape;
        BlendMode blend;
    } cases[] = {
        {BillboardShape::SoftDisc, BlendMode::Alpha}, {BillboardShape::SoftDisc, BlendMode::Additive},
        {BillboardShape::Disc, BlendMode::Alpha},     {BillboardShape::Disc, BlendMode::Additive},
        {BillboardShape::Star, BlendMode::Additive},
    };
    // Off the centre and at several distances too: the shape code must reach every fragment
    // whole, wherever the quad lies on the screen.
    const Vec4 places[] = {{0, 0, 6, 3}, {-2.3f, 0.7f, 9, 2.2f}, {3.1f, -1.3f, 12.5f, 1.7f}, {1.7f, 1.1f, 7.3f, 2.9f}};
    for (const Vec4& place : places)
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.shape) * 10 + int(c.blend));
        world.Frame(1 / 60.0f);
        Billboard b;
        b.position = Vec3(place);
        b.size = {place.w, place.w};
        b.color = Color(1, 0.5f, 0, 1);
        b.shape = c.shape;
        b.blend = c.blend;
        world.GetSystem<RenderSystem>()->queue().AddBillboard(b);
        renderer_->Render(world, ui);
        int w, h;
        ASSERT_TRUE(window_->ReadPixels(pixels, w, h));
        const Vec3 centre = cam->WorldToScreen(b.position);
        EXPECT_GT(At(int(centre.x), int(centre.y)).r, 0.5f) << "the centre";
        // Just inside each corner of the quad.
        for (Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
            const Vec3 p = cam->WorldToScreen(b.position + Vec3(corner * (place.w * 0.47f), 0));
            ExpectColor(At(int(p.x), int(p.y)), Color(0, 0, 1), "a corner");
        }
    }
}

TEST_F(GLRendererTest, APuffFadesWhereItMeetsASurface) {
    // A puff well in front of a wall shows; the same puff 5 cm in front of the wall fades into it
    // instead of showing the straight line where its quad cuts the wall.
    UnlitBox({0, 0, 10}, {8, 8, 1}, Color(0, 1, 0, 1)); // its face at z = 9.5
    struct Case {
        float z;
        bool shows;
    } cases[] = {{7, true}, {9.45f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        world.Frame(1 / 60.0f);
        Billboard b;
        b.position = {0, 0, c.z};
        b.size = {2, 2};
        b.color = Color(1, 0, 0, 1);
        world.GetSystem<RenderSystem>()->queue().AddBillboard(b);
        renderer_->Render(world, ui);
        int w, h;
        ASSERT_TRUE(window_->ReadPixels(pixels, w, h));
        const Vec3 p = cam->WorldToScreen(b.position);
        const Color got = At(int(p.x), int(p.y));
        if (c.shows) {
            EXPECT_GT(got.r, 0.8f);
        } else {
            EXPECT_LT(got.r, 0.1f);
            EXPECT_GT(got.g, 0.9f);
        }
    }
}

TEST_F(GLRendererTest, UiQuadsRoundCornersAndClip) {
    UiQuad q;
    q.rect = {20, 20, 100, 60};
    q.color = Color(1, 1, 1, 1);
    q.cornerRadius = 20;
    ui.AddQuad(q);
    ui.PushClip({200, 0, 40, 180});
    UiQuad wide;
    wide.rect = {160, 100, 160, 40};
    wide.color = Color(1, 0.5f, 0, 1);
    ui.AddQuad(wide);
    ui.PopClip();
    Draw();
    ExpectColor(At(70, 50), Color(1, 1, 1), "panel centre");
    ExpectColor(At(21, 21), Color(0, 0, 1), "rounded-off corner");
    ExpectColor(At(220, 120), Color(1, 0.5f, 0), "inside the clip");
    ExpectColor(At(180, 120), Color(0, 0, 1), "left of the clip");
    ExpectColor(At(300, 120), Color(0, 0, 1), "right of the clip");
    EXPECT_EQ(renderer_->stats().uiDrawCalls, 2u);
}

TEST_F(GLRendererTest, ManyWidgetsTakeAHandfulOfDrawCalls) {
    for (int i = 0; i < 200; ++i) {
        UiQuad q;
        q.rect = {float(i % 20) * 16, float(i / 20) * 16, 14, 14};
        q.cornerRadius = 4;
        q.shadowSize = 2;
        ui.AddQuad(q);
        UiText t;
        t.rect = q.rect;
        t.text = i % 2 ? "金" : "7";
        t.fontSize = 12;
        ui.AddText(t);
    }
    Draw();
    EXPECT_EQ(renderer_->stats().uiDrawCalls, 1u);
}

TEST_F(GLRendererTest, ScreenshotIsUprightAndOpaque) {
    UiQuad q;
    q.rect = {0, 0, 40, 20}; // top-left corner
    q.color = Color(1, 0, 0, 0.5f);
    ui.AddQuad(q);
    world.Frame(1 / 60.0f);
    renderer_->Render(world, ui);
    std::string path = (std::filesystem::temp_directory_path() / "ps_render_shot.png").string();
    ASSERT_TRUE(window_->SaveScreenshot(path));
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::filesystem::remove(path);
    auto img = ImageDecode::Decode(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    ASSERT_TRUE(img.ok()) << img.error();
    ASSERT_EQ(img->width, kW);
    const uint8_t* tl = &img->rgba[(5 * size_t(kW) + 5) * 4];
    const uint8_t* bl = &img->rgba[((kH - 5) * size_t(kW) + 5) * 4];
    EXPECT_GT(tl[0], 100); // half red over blue, at the top: rows were flipped
    EXPECT_LT(bl[0], 10);
    EXPECT_EQ(tl[3], 255);
}

// A renderer of its own (after the shared one is gone): the programs the first frame does not draw
// with are built one a frame after it, so that the first shot's smoke later on compiles nothing.
TEST(GLRendererWarmUp, FirstFrameBuildsWhatItDrawsThenOneProgramAFrame) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    auto window = Window::Open("warm-up", kW, kH, false, false);
    if (!window) GTEST_SKIP() << "no off-screen GL context here";
    PinGlDriver();
    GLRenderer renderer;
    ASSERT_TRUE(renderer.Init());
    Screen::SetSize(kW, kH);
    renderer.SetViewportSize(kW, kH);
    World world;
    world.MakeCurrent();
    world.AddSystem<RenderSystem>();
    auto* camera = world.CreateObject("Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Camera>();
    auto* box = world.CreateObject("Box");
    box->transform().SetPosition({0, 0, 5});
    auto* mesh = box->AddComponent<MeshRenderer>();
    mesh->material.unlit = true;
    mesh->Refresh();
    UiDrawList ui;

    std::vector<size_t> built;
    for (int frame = 0; frame < 8; ++frame) {
        world.Frame(1 / 60.0f);
        renderer.Render(world, ui);
        built.push_back(renderer.stats().programsBuilt);
    }
    // The plain mesh program, then the patterned, the point-lit and the patterned point-lit ones,
    // then the effects program; nothing after that.
    EXPECT_EQ(built, (std::vector<size_t>{1, 1, 1, 1, 1, 0, 0, 0}));

    world.Frame(1 / 60.0f);
    Billboard puff;
    puff.position = {0, 0, 4};
    puff.size = {1, 1};
    world.GetSystem<RenderSystem>()->queue().AddBillboard(puff);
    renderer.Render(world, ui);
    EXPECT_EQ(renderer.stats().billboards, 1u);
    EXPECT_EQ(renderer.stats().programsBuilt, 0u);
}

} // namespace
} // namespace ps
