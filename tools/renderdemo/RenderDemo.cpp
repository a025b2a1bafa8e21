// ps_renderdemo [out.png] [width height]: one frame of a small flat-shaded yard with fog, sky,
// effects and a UI panel, rendered off-screen (SDL_VIDEODRIVER=offscreen when unset) to a PNG.
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/window/Window.h"

using namespace ps;

namespace {

// Creates one object with a mesh. The size fills the box dimensions as well as radius and height,
// so one call serves every shape: the barrel's {0.9, 1.2, 0.9} gives radius 0.45 and height 1.2.
MeshRenderer* Prop(World& w, const char* name, MeshShape shape, Vec3 pos, Vec3 size, unsigned rgb,
                   TextureKind tex = TextureKind::None, float tiles = 1, Vec3 euler = {0, 0, 0}) {
    SceneObject* o = w.CreateObject(name);
    o->transform().SetPosition(pos);
    o->transform().SetEulerAngles(euler);
    auto* r = o->AddComponent<MeshRenderer>();
    r->shape = shape;
    r->size = size;
    r->radius = size.x * 0.5f;
    r->height = size.y;
    // A plane gets no foot shade; every other shape gets the same 0.35.
    r->footShade = shape == MeshShape::Plane ? 0 : 0.35f;
    r->material.color = Color::FromHex(rgb);
    r->material.texture = tex;
    r->material.tileScale = tiles;
    // Comes last, once shape, sizes and material are all filled in.
    r->Refresh();
    return r;
}

// A coin icon drawn from shapes: a gold disc with a darker rim and a light glint.
DecodedImage CoinIcon(int size) {
    DecodedImage img;
    img.width = img.height = size;
    img.rgba.resize(size_t(size) * size_t(size) * 4);
    // The radius stops one pixel short of the image edge, leaving room for the soft rim: size 64
    // gives centre 32 and radius 31.
    float c = float(size) * 0.5f, r = c - 1;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The added 0.5 measures from the pixel's centre, which keeps the disc symmetric in an
            // image of even size.
            float dx = float(x) + 0.5f - c, dy = float(y) + 0.5f - c, d = std::sqrt(dx * dx + dy * dy);
            // Coverage falls from 1 to 0 across one pixel around the edge: with radius 31 it is
            // full up to distance 30.5 and gone from 31.5.
            float a = std::clamp(r - d + 0.5f, 0.0f, 1.0f);
            Color col = d > r * 0.78f ? Color::FromHex(0xc98a1b) : Color::FromHex(0xf4c542);
            // The glint is the part of a ring lying up and left of the centre. For radius 31 it
            // spans distances from about 10.9 to 18.6, with both offsets below -6.2.
            if (dx < -r * 0.2f && dy < -r * 0.2f && d < r * 0.6f && d > r * 0.35f) col = Color::FromHex(0xfff1b8);
            uint8_t* p = &img.rgba[(size_t(y) * size_t(size) + size_t(x)) * 4];
            p[0] = uint8_t(col.r * 255), p[1] = uint8_t(col.g * 255), p[2] = uint8_t(col.b * 255), p[3] = uint8_t(a * 255);
        }
    return img;
}

// Fills the world with a camera, a sun, the props and a second light. It also adds the
// RenderSystem, which main fetches afterwards to queue the effects, so it has to run before that.
void BuildScene(World& w) {
    w.AddSystem<RenderSystem>();
    SceneObject* cam = w.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 2.2f, -9});
    cam->transform().SetEulerAngles({8, 8, 0});
    auto* c = cam->AddComponent<Camera>();
    c->fogStart = 12;
    c->fogEnd = 60;
    c->skyTop = Color::FromHex(0x4f86c6);
    c->skyHorizon = Color::FromHex(0xf0d9b5);
    // Fog and horizon share one colour, so distant objects fade into the sky instead of standing
    // out against it.
    c->fogColor = c->skyHorizon;

    SceneObject* sun = w.CreateObject("Sun");
    sun->transform().SetEulerAngles({50, -35, 0});
    auto* l = sun->AddComponent<Light>();
    l->type = LightType::Directional;
    l->color = Color::FromHex(0xfff1d6);
    l->intensity = 0.85f;
    l->ambient = Color::FromHex(0x626a80);

    // Warm plaster and terracotta: the "Italy" palette.
    Prop(w, "Ground", MeshShape::Plane, {0, 0, 10}, {80, 0, 80}, 0xcdb38f, TextureKind::Tiles, 0.5f);
    // For props resting on the ground, y is half the height: 2 for this wall of 4, 0.6 for the
    // crate of 1.2.
    Prop(w, "Wall", MeshShape::Box, {0, 2, 9}, {14, 4, 0.6f}, 0xe3c9a3, TextureKind::Bricks, 2);
    Prop(w, "WallL", MeshShape::Box, {-7, 2, 4}, {0.6f, 4, 10}, 0xd9b894, TextureKind::Noise, 1);
    Prop(w, "Roof", MeshShape::Wedge, {-3.5f, 4.6f, 8.4f}, {7, 1.2f, 1.8f}, 0xb5523b, TextureKind::Stripes, 3,
         {0, 180, 0});
    Prop(w, "Crate", MeshShape::Box, {2.6f, 0.6f, 4}, {1.2f, 1.2f, 1.2f}, 0xa8743f, TextureKind::Planks, 1.2f,
         {0, 20, 0});
    // Stacked on the first crate: its centre at 1.7 less half its height of 1 gives 1.2, the top
    // of the crate below.
    Prop(w, "Crate2", MeshShape::Box, {3.1f, 1.7f, 4.2f}, {1, 1, 1}, 0x97663a, TextureKind::Planks, 1.2f, {0, -10, 0});
    Prop(w, "Barrel", MeshShape::Cylinder, {-2.5f, 0.6f, 3}, {0.9f, 1.2f, 0.9f}, 0x5f7d4a);
    Prop(w, "Ramp", MeshShape::Wedge, {5.2f, 0.5f, 6.5f}, {2, 1, 3}, 0x8f8a80, TextureKind::Checker, 2);
    Prop(w, "Ball", MeshShape::Sphere, {0.6f, 0.5f, 2}, {1, 1, 1}, 0xd0d3d8);
    // A figure from capsules: olive body, dark head.
    Prop(w, "Body", MeshShape::Capsule, {-0.8f, 0.9f, 5}, {0.7f, 1.8f, 0.7f}, 0x5b6b3a);
    Prop(w, "Head", MeshShape::Sphere, {-0.8f, 2.05f, 5}, {0.45f, 0.45f, 0.45f}, 0x2b2b2b);
    // Roughly 50 units from the camera, well inside the fog range of 12 to 60, so it shows the fog
    // at work.
    Prop(w, "Far", MeshShape::Box, {-12, 3, 40}, {6, 6, 6}, 0xe3c9a3, TextureKind::Bricks, 1);

    SceneObject* lamp = w.CreateObject("Explosion light");
    // Almost the same spot as the flash in AddEffects, so the glow on the props seems to come from
    // it. Move the two together.
    lamp->transform().SetPosition({2.2f, 1.2f, 2.6f});
    auto* pl = lamp->AddComponent<Light>();
    pl->color = Color::FromHex(0xff8a2a);
    pl->intensity = 2.5f;
    pl->range = 5;
}

// Puts a flash, a column of smoke and a tracer line straight into the render queue, with no scene
// objects behind them.
void AddEffects(RenderQueue& q) {
    Billboard flash;
    flash.position = {2.2f, 1.1f, 2.6f};
    flash.size = {1.6f, 1.6f};
    flash.color = Color::FromHex(0xffb347);
    flash.shape = BillboardShape::Star;
    flash.blend = BlendMode::Additive;
    q.AddBillboard(flash);
    for (int i = 0; i < 8; ++i) {
        Billboard puff;
        // x cycles through 2.0, 2.3 and 2.6 while height and depth keep growing, so the puffs
        // climb in a zigzag. The last one sits at height 3.15 and is twice the size of the first,
        // 1.4 against 0.7.
        puff.position = {2.0f + 0.3f * float(i % 3), 1.4f + 0.25f * float(i), 2.8f + 0.1f * float(i)};
        puff.size = Vec2(0.7f + 0.1f * float(i));
        puff.color = Color(0.45f, 0.43f, 0.42f, 0.55f);
        q.AddBillboard(puff);
    }
    LinePoint trail[12];
    for (int i = 0; i < 12; ++i) {
        // Dividing by 11, one less than the number of points, makes t run from exactly 0 to
        // exactly 1.
        float t = float(i) / 11.0f;
        // The line runs from x -3 to x 2, close to the flash, and its alpha drops from 1 to 0 on
        // the way. The added 0.01 keeps the second value above zero at the far end.
        trail[i] = {{-3 + 5 * t, 1.5f + std::sin(t * 3.0f) * 0.3f, 1 + 2 * t}, 0.08f * (1 - t) + 0.01f,
                    Color(1, 0.9f, 0.6f, 1 - t)};
    }
    q.AddLineStrip(trail, 12, BlendMode::Additive);
}

// Lays out the panel, wallet, cooldown, health bar and crosshair at fixed pixel positions that
// suit the default 1280 by 720 image. Backgrounds are added before whatever lies on them.
void BuildUi(UiDrawList& ui) {
    const Color panel = Color::FromHex(0x1f2633, 0.92f), border = Color::FromHex(0x4a5a75);
    const Color accent = Color::FromHex(0xf59e0b);
    UiQuad p;
    p.rect = {40, 40, 460, 260};
    p.color = panel;
    p.cornerRadius = 18;
    p.borderWidth = 2;
    p.borderColor = border;
    p.shadowSize = 14;
    p.shadowOffset = {0, 6};
    ui.AddQuad(p);

    UiText title;
    // Same left edge and width as the panel, so centring the text in this box centres it on the
    // panel.
    title.rect = {40, 56, 460, 48};
    title.text = "你好 Pocket Strike 关卡 1";
    title.fontSize = 34;
    title.hAlign = UiHAlign::Center;
    title.outlineWidth = 2;
    title.outlineColor = Color(0, 0, 0, 0.9f);
    ui.AddText(title);

    UiText body;
    body.rect = {64, 112, 412, 90};
    // Mixes Chinese, Latin and an inline colour tag in one string; the tag's colour is the same as
    // the button's accent.
    body.text = "消灭所有敌人，拿到 <color=#f59e0b>500 金币</color>。Clear the yard and reach the gate before time runs out.";
    body.fontSize = 20;
    body.color = Color::FromHex(0xd8dee9);
    body.lineSpacing = 1.15f;
    ui.AddText(body);

    UiQuad button;
    button.rect = {150, 220, 240, 56};
    button.color = accent;
    // Half the button's height of 56, which rounds the ends into full semicircles. The chip, ring
    // and bar below use the same rule.
    button.cornerRadius = 28;
    button.shadowSize = 8;
    button.shadowOffset = {0, 4};
    ui.AddQuad(button);
    UiText label;
    label.rect = button.rect;
    label.text = "开始 START";
    label.fontSize = 26;
    label.hAlign = UiHAlign::Center;
    label.vAlign = UiVAlign::Middle;
    label.outlineWidth = 2;
    label.outlineColor = Color::FromHex(0x7c3f00);
    ui.AddText(label);

    // Top-right wallet: coin icon, count; a radial cooldown and a health bar.
    UiQuad chip;
    chip.rect = {1040, 30, 200, 52};
    chip.color = Color::FromHex(0x111827, 0.75f);
    chip.cornerRadius = 26;
    ui.AddQuad(chip);
    UiQuad coin;
    coin.rect = {1048, 36, 40, 40};
    // Must match the name under which main registers the drawn icon.
    coin.sprite = "demo/coin";
    ui.AddQuad(coin);
    UiText coins;
    coins.rect = {1096, 30, 136, 52};
    coins.text = "12,480";
    coins.fontSize = 28;
    coins.vAlign = UiVAlign::Middle;
    coins.outlineWidth = 2;
    ui.AddText(coins);

    UiQuad ring;
    ring.rect = {1150, 600, 90, 90};
    ring.color = Color(0, 0, 0, 0.35f);
    ring.cornerRadius = 45;
    ui.AddQuad(ring);
    // Copying the ring keeps its box and its corner radius, so the coloured sweep covers the same
    // circle.
    UiQuad cool = ring;
    cool.color = Color::FromHex(0x38bdf8, 0.85f);
    cool.fill = UiFill::Radial360;
    cool.fillAmount = 0.65f;
    cool.fillOrigin = 2;
    ui.AddQuad(cool);

    UiQuad barBack;
    barBack.rect = {40, 650, 360, 26};
    barBack.color = Color(0, 0, 0, 0.5f);
    barBack.cornerRadius = 13;
    barBack.borderWidth = 2;
    barBack.borderColor = Color(1, 1, 1, 0.6f);
    ui.AddQuad(barBack);
    UiQuad bar = barBack;
    // Inset by 3 pixels on each side: 360 - 6 = 354 wide and 26 - 6 = 20 high. The copy also
    // brings the border along, which is why its width is set back to 0.
    bar.rect = {43, 653, 354, 20};
    bar.color = Color::FromHex(0x22c55e);
    bar.borderWidth = 0;
    bar.cornerRadius = 10;
    bar.fill = UiFill::Horizontal;
    bar.fillAmount = 0.7f;
    ui.AddQuad(bar);

    // Crosshair.
    for (UiRect r : {UiRect{636, 344, 8, 8}, UiRect{638, 326, 4, 12}, UiRect{638, 358, 4, 12},
                     UiRect{622, 346, 12, 4}, UiRect{646, 346, 12, 4}}) {
        UiQuad q;
        q.rect = r;
        q.color = Color(1, 1, 1, 0.9f);
        q.cornerRadius = 2;
        q.borderWidth = 1;
        q.borderColor = Color(0, 0, 0, 0.6f);
        ui.AddQuad(q);
    }
}

} // namespace

// Opens the window, prepares the renderer, steps the world once, queues the effects, draws and
// saves. Exits with 1 if the window, the renderer or the screenshot fails.
int main(int argc, char** argv) {
    std::string out = argc > 1 ? argv[1] : "renderdemo.png";
    // The size counts only when both numbers are given; with a width alone the image stays 1280 by
    // 720.
    int width = argc > 3 ? std::atoi(argv[2]) : 1280, height = argc > 3 ? std::atoi(argv[3]) : 720;
    // The last argument 0 keeps a driver already chosen in the environment. It has to be set
    // before the window starts SDL's video.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto window = Window::Open("render demo", width, height, false, false);
    if (!window) return 1;
    int fbW = 0, fbH = 0;
    window->DrawableSize(fbW, fbH);
    Screen::SetSize(fbW, fbH);

    SpriteLibrary::Instance().Register("demo/coin", CoinIcon(64));
    GLRenderer renderer;
    if (!renderer.Init()) return 1;
    renderer.SetViewportSize(fbW, fbH);

    World world;
    world.MakeCurrent();
    BuildScene(world);
    world.Frame(1 / 60.0f);
    AddEffects(world.GetSystem<RenderSystem>()->queue());
    UiDrawList ui;
    BuildUi(ui);
    renderer.Render(world, ui);
    const RenderStats& s = renderer.stats();
    Log::Info("meshes " + std::to_string(s.meshDraws) + ", draw calls " + std::to_string(s.drawCalls) +
              ", UI draw calls " + std::to_string(s.uiDrawCalls));
    bool ok = window->SaveScreenshot(out);
    // The picture is saved before the swap, because the back buffer's contents are undefined after
    // it.
    window->Swap();
    return ok ? 0 : 1;
}
