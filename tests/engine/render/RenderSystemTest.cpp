/*
 * Checks how each world frame turns components into a scene to draw: one view per camera, with
 * culled and sorted draw lists, plus lights and an effects queue. World::Frame gathers the scene,
 * and a renderer reads it afterwards, so tests change components, run a frame and then inspect the
 * result. Draw items point into the live components instead of copying them, so the lists must not
 * outlast what they point to. NullRenderer counts what would be drawn, which needs no graphics
 * device.
 */
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/UiDrawList.h"

namespace ps {
namespace {

class RenderSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(1280, 720);
        world.MakeCurrent();
        // Added before any objects here; PicksUpRenderersMadeBeforeTheSystem covers the opposite
        // order.
        rs = world.AddSystem<RenderSystem>();
        auto* cam = world.CreateObject("Camera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<Camera>(); // at the origin looking along +Z
    }
    MeshRenderer* Box(const Vec3& at, const char* name = "Box") {
        auto* o = world.CreateObject(name);
        o->transform().SetPosition(at);
        return o->AddComponent<MeshRenderer>();
    }
    // Valid only after a frame that gathered at least one view.
    const RenderView& View() const { return rs->scene().views[0]; }

    World world;
    RenderSystem* rs = nullptr;
    Camera* camera = nullptr;
};

TEST_F(RenderSystemTest, GathersVisibleRenderersAndCullsTheRest) {
    MeshRenderer* ahead = Box({0, 0, 10});
    Box({0, 0, -10});  // behind the camera
    Box({0, 0, 1000}); // past the far plane
    MeshRenderer* off = Box({3, 0, 10});
    off->SetEnabled(false);
    world.Frame(1 / 60.0f);
    ASSERT_EQ(rs->scene().viewCount, 1u);
    ASSERT_EQ(View().opaque.size(), 1u);
    // An item refers to its renderer's own matrix, so comparing addresses identifies which box was
    // kept.
    EXPECT_EQ(View().opaque[0].world, &ahead->worldMatrix());
    EXPECT_EQ(rs->scene().culled, 2u);
    // One drawn plus two culled: culled renderers remain registered, whereas a disabled one is not
    // counted at all.
    EXPECT_EQ(rs->scene().renderers, 3u); // the disabled one left the list

    off->SetEnabled(true);
    ahead->owner()->SetActive(false);
    world.Frame(1 / 60.0f);
    ASSERT_EQ(View().opaque.size(), 1u);
    EXPECT_EQ(View().opaque[0].world, &off->worldMatrix());

    world.Destroy(off->owner());
    world.Frame(1 / 60.0f);
    EXPECT_TRUE(View().opaque.empty());
}

TEST_F(RenderSystemTest, WorldMatrixFollowsTheTransformOnlyWhenItChanges) {
    MeshRenderer* r = Box({0, 0, 10});
    r->offset = {0, 1, 0};
    world.Frame(1 / 60.0f);
    // Column 3 of a glm matrix holds the translation: position (0, 0, 10) plus offset (0, 1, 0).
    EXPECT_EQ(Vec3(r->worldMatrix()[3]), Vec3(0, 1, 10));
    EXPECT_FALSE(r->UpdateMatrix()); // nothing moved
    auto* parent = world.CreateObject("Parent");
    // The parent still sits at the origin, so attaching moves nothing; the shift of 2 in x comes
    // from the parent's later move alone.
    r->transform().SetParent(&parent->transform());
    parent->transform().SetPosition({2, 0, 0}); // moving an ancestor moves the mesh
    world.Frame(1 / 60.0f);
    EXPECT_EQ(Vec3(r->worldMatrix()[3]), Vec3(2, 1, 10));
}

TEST_F(RenderSystemTest, OpaqueGroupedByMeshTransparentFarToNear) {
    for (int i = 0; i < 4; ++i) {
        MeshRenderer* r = Box({float(i) - 2, 0, 10});
        // The shapes alternate box, sphere, box, sphere, so equal meshes end up side by side only
        // if the list is sorted. Refresh follows the change of shape so that the mesh matches it.
        if (i % 2) r->shape = MeshShape::Sphere, r->Refresh();
    }
    MeshRenderer* nearGlass = Box({0, 0, 5});
    MeshRenderer* farGlass = Box({0, 0, 20});
    // An alpha below 1 sends both to the transparent list, leaving four opaque items.
    nearGlass->material.color.a = farGlass->material.color.a = 0.5f;
    world.Frame(1 / 60.0f);
    const auto& o = View().opaque;
    ASSERT_EQ(o.size(), 4u);
    EXPECT_EQ(o[0].mesh, o[1].mesh);
    EXPECT_EQ(o[2].mesh, o[3].mesh);
    EXPECT_NE(o[1].mesh, o[2].mesh);
    ASSERT_EQ(View().transparent.size(), 2u);
    // The near one was created first, so creation order would fail here. Blending needs the
    // farther surface drawn before the nearer one.
    EXPECT_EQ(View().transparent[0].material, &farGlass->material);
}

TEST_F(RenderSystemTest, CullingMaskHidesLayersFromACamera) {
    MeshRenderer* r = Box({0, 0, 10});
    r->owner()->SetLayer(8);
    // Clears bit 8 alone, so the camera still draws the other layers.
    camera->cullingMask = ~(1u << 8);
    world.Frame(1 / 60.0f);
    EXPECT_TRUE(View().opaque.empty());
}

TEST_F(RenderSystemTest, OneSunAndTheEightMostRelevantPointLights) {
    auto* sun = world.CreateObject("Sun");
    // A pitch of 90 degrees turns the forward axis from +Z to -Y, hence the expected direction y
    // of -1.
    sun->transform().SetEulerAngles({90, 0, 0}); // pointing straight down
    Light* s = sun->AddComponent<Light>();
    s->type = LightType::Directional;
    s->color = {1, 0.5f, 0.5f, 1};
    s->intensity = 2;
    s->ambient = {0.1f, 0.2f, 0.3f, 1};
    for (int i = 0; i < 12; ++i) {
        auto* o = world.CreateObject("Lamp");
        // Lamps stand at z = 0, 10, ... 110 with the camera at the origin, so the nearest eight
        // end at z = 70.
        o->transform().SetPosition({0, 0, float(i) * 10});
        o->AddComponent<Light>()->range = 5;
    }
    Light* off = world.CreateObject("Off")->AddComponent<Light>();
    off->SetEnabled(false);
    world.Frame(1 / 60.0f);
    const RenderScene& sc = rs->scene();
    ASSERT_TRUE(sc.hasSun);
    EXPECT_NEAR(sc.sunDirection.y, -1, 1e-5f);
    // Colour times intensity: (1, 0.5, 0.5) * 2 = (2, 1, 1).
    EXPECT_EQ(sc.sunColor, Vec3(2, 1, 1));
    EXPECT_EQ(sc.ambient, Color(0.1f, 0.2f, 0.3f, 1));
    ASSERT_EQ(sc.pointLights.size(), 8u);
    for (const PointLightData& p : sc.pointLights) EXPECT_LT(p.position.z, 80); // the nearest eight
}

TEST_F(RenderSystemTest, EffectsQueueLastsOneFrame) {
    NullRenderer null;
    UiDrawList ui;
    ui.AddQuad(UiQuad{});
    world.Frame(1 / 60.0f);
    // Effects added during a frame are drawn after it, then cleared when the next frame starts.
    rs->queue().AddBillboard(Billboard{});
    LinePoint pts[3] = {{{0, 0, 0}}, {{1, 0, 0}}, {{2, 0, 0}}};
    rs->queue().AddLineStrip(pts, 3);
    rs->queue().AddLineStrip(pts, 1); // a single point is no line
    null.Render(world, ui);
    EXPECT_EQ(null.stats().billboards, 1u);
    EXPECT_EQ(null.stats().lineStrips, 1u);
    EXPECT_EQ(null.stats().uiQuads, 1u);
    // No effect is added after this frame, so the billboard count must drop to zero.
    world.Frame(1 / 60.0f);
    null.Render(world, ui);
    EXPECT_EQ(null.stats().billboards, 0u);
}

TEST_F(RenderSystemTest, NothingGatheredOutlivesItsRenderer) {
    // Destruction happens after LateUpdate gathered the frame: what the renderer reads next must
    // not point into the destroyed renderer (ASan catches a stale read here).
    MeshRenderer* a = Box({0, 0, 10});
    Box({1, 0, 10});
    world.Frame(1 / 60.0f);
    ASSERT_EQ(View().opaque.size(), 2u);
    world.Destroy(a->owner());
    // The destroyed box is gone by the end of this frame, leaving one draw for the remaining one.
    world.Frame(1 / 60.0f);
    NullRenderer null;
    null.Render(world, UiDrawList{});
    EXPECT_EQ(null.stats().meshDraws, 1u);
    // No frame runs before the next Render, so unloading itself must empty the gathered scene. The
    // camera goes too, which is why no view remains.
    world.UnloadSceneObjects(); // between frames, as a scene change does
    null.Render(world, UiDrawList{});
    EXPECT_EQ(null.stats().meshDraws, 0u);
    EXPECT_EQ(null.stats().views, 0u);
}

TEST_F(RenderSystemTest, PicksUpRenderersMadeBeforeTheSystem) {
    // A separate world, because the fixture's already has its RenderSystem. The system must find
    // the existing box and camera when it is added.
    World w;
    w.MakeCurrent();
    auto* o = w.CreateObject("Early");
    o->transform().SetPosition({0, 0, 5});
    o->AddComponent<MeshRenderer>();
    w.CreateObject("Cam")->AddComponent<Camera>();
    auto* late = w.AddSystem<RenderSystem>();
    w.Frame(1 / 60.0f);
    ASSERT_EQ(late->scene().viewCount, 1u);
    EXPECT_EQ(late->scene().views[0].opaque.size(), 1u);
    // The local world dies at the end of this test, so the fixture's is made current again first.
    world.MakeCurrent();
}

TEST(RenderQueueTest, StripsBuiltPointByPointDropLoneness) {
    RenderQueue q;
    q.BeginStrip(BlendMode::Additive);
    q.AddPoint({{0, 0, 0}});
    q.EndStrip(); // one point: dropped with its point
    q.BeginStrip();
    q.AddPoint({{0, 0, 0}});
    q.AddPoint({{0, 1, 0}});
    q.EndStrip();
    q.AddPoint({{5, 5, 5}}); // outside a strip: ignored
    ASSERT_EQ(q.strips().size(), 1u);
    // Zero, not one: dropping the lone strip also removed its point, so the next strip's range
    // starts at the front of the shared point list.
    EXPECT_EQ(q.strips()[0].first, 0u);
    EXPECT_EQ(q.strips()[0].count, 2u);
    EXPECT_EQ(q.points().size(), 2u);
}

} // namespace
} // namespace ps
