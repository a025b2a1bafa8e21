/*
 * Checks the line strips that trails and line renderers put into the render queue. Trail tests
 * move an object between frames and compare the strip's points, widths and colours with the age of
 * each recorded point; the line test compares them with positions set directly. The helper scene
 * gives the effect system its own queue and clears it before each frame, so the strips read
 * afterwards belong to the latest frame. The last test covers the other ways to find a queue,
 * including having none.
 */
#include <gtest/gtest.h>

#include "engine/anim/EffectSystem.h"
#include "engine/anim/LineRenderer.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderSystem.h"

namespace ps {
namespace {

struct Scene {
    World world;
    RenderQueue queue;
    Scene() { world.AddSystem<EffectSystem>()->SetQueue(&queue); }
    void Frame(float dt = 0.05f) {
        queue.Clear();
        world.Frame(dt);
    }
};

TEST(TrailRenderer, FollowsTheObjectAndDropsOldPoints) {
    Scene s;
    SceneObject* bullet = s.world.CreateObject("Bullet");
    auto* trail = bullet->AddComponent<TrailRenderer>();
    trail->time = 0.2f;
    trail->startWidth = 0.2f;
    trail->endWidth = 0;
    // The object is at x = 0, 1 and 2 in three successive frames, so after the loop the points are
    // 0.1, 0.05 and 0 s old and all are within the 0.2 s limit.
    for (int i = 0; i < 3; ++i) {
        bullet->transform().SetPosition({float(i), 0, 0});
        s.Frame();
    }
    EXPECT_EQ(trail->pointCount(), 3);
    ASSERT_EQ(s.queue.strips().size(), 1u);
    const auto& pts = s.queue.points();
    EXPECT_EQ(s.queue.strips()[0].count, 3u);
    EXPECT_FLOAT_EQ(pts[0].position.x, 2) << "the strip starts at the object";
    EXPECT_FLOAT_EQ(pts[0].width, 0.2f);
    // The width runs from 0.2 at the object to 0 at the full age, so a point halfway through its
    // time is 0.1 wide.
    EXPECT_NEAR(pts[2].width, 0.2f * 0.5f, 1e-3) << "0.1 s old out of 0.2";

    // Six frames add 0.3 s, longer than the trail's 0.2 s. The one point left is the one at the
    // object itself.
    for (int i = 0; i < 6; ++i) s.Frame(); // standing still: every old point expires
    EXPECT_EQ(trail->pointCount(), 1);
    EXPECT_TRUE(s.queue.strips().empty()) << "a single point draws nothing";
}

TEST(TrailRenderer, ClearForgetsThePathSoARelaunchDrawsNoStreak) {
    Scene s;
    SceneObject* bullet = s.world.CreateObject("Bullet");
    auto* trail = bullet->AddComponent<TrailRenderer>();
    trail->time = 5;
    for (int i = 0; i < 4; ++i) {
        bullet->transform().SetPosition({0, 0, float(i)});
        s.Frame();
    }
    EXPECT_EQ(trail->pointCount(), 4);

    // The pool hands the bullet out again: cleared, moved to the muzzle, then drawn.
    trail->Clear();
    // Clearing comes before the move. With a trail time of 5 s the old points would still be
    // alive, and the strip would stretch from the old path to x = 50.
    bullet->transform().SetPosition({50, 0, 0});
    s.Frame();
    EXPECT_EQ(trail->pointCount(), 1);
    EXPECT_TRUE(s.queue.strips().empty());
    bullet->transform().SetPosition({51, 0, 0});
    s.Frame();
    ASSERT_EQ(s.queue.strips().size(), 1u);
    // The old path ran along x = 0, so a point left over from it would fail this check.
    for (const LinePoint& p : s.queue.points()) EXPECT_GE(p.position.x, 50);
}

TEST(TrailRenderer, ColoursRunAlongTheGradientFromTheObject) {
    Scene s;
    SceneObject* o = s.world.CreateObject("Rocket");
    auto* trail = o->AddComponent<TrailRenderer>();
    trail->time = 1;
    trail->colorGradient = Gradient::Linear(Color(1, 1, 0, 1), Color(1, 0, 0, 0));
    o->transform().SetPosition({0, 0, 0});
    s.Frame(0.5f * 0.2f); // frames are clamped at 0.1 s
    // The object stands still for these frames, which adds no further points: the strip has just
    // two after the move. The first point is then 4 * 0.1 + 0.1 = 0.5 s old, halfway along the
    // gradient, hence the alpha of 0.5.
    for (int i = 0; i < 4; ++i) s.Frame(0.1f);
    o->transform().SetPosition({1, 0, 0});
    s.Frame(0.1f);
    const auto& pts = s.queue.points();
    ASSERT_EQ(pts.size(), 2u);
    EXPECT_FLOAT_EQ(pts[0].color.g, 1) << "new end";
    EXPECT_NEAR(pts[1].color.a, 0.5f, 1e-3) << "0.5 s old";
}

TEST(LineRenderer, DrawsItsPointsInWorldOrLocalSpace) {
    Scene s;
    SceneObject* o = s.world.CreateObject("Laser");
    o->transform().SetPosition({0, 5, 0});
    auto* line = o->AddComponent<LineRenderer>();
    line->positions = {{0, 0, 0}, {0, 0, 10}};
    line->startWidth = 0.5f;
    line->endWidth = 0.1f;
    line->startColor = Color(1, 0, 0, 1);
    line->endColor = Color(0, 0, 1, 1);
    s.Frame();
    ASSERT_EQ(s.queue.strips().size(), 1u);
    // The object sits at y = 5, but the positions are taken as world coordinates by default, so
    // the line stays at y = 0.
    EXPECT_FLOAT_EQ(s.queue.points()[0].position.y, 0);
    EXPECT_FLOAT_EQ(s.queue.points()[1].width, 0.1f);
    EXPECT_FLOAT_EQ(s.queue.points()[1].color.b, 1);

    line->useWorldSpace = false;
    line->loop = true;
    // The list grows from two points to three first, so that index 2 exists when it is set.
    line->SetPositionCount(3);
    line->SetPosition(2, {5, 0, 0});
    s.Frame();
    // Three points plus the repeated first one make four. In local space the object's height is
    // added, which moves the first point to y = 5.
    ASSERT_EQ(s.queue.strips()[0].count, 4u) << "a loop comes back to its first point";
    EXPECT_FLOAT_EQ(s.queue.points()[0].position.y, 5);
    EXPECT_EQ(s.queue.points()[3].position, s.queue.points()[0].position);
}

TEST(Effects, NothingIsDrawnForInactiveObjectsAndHeadlessRunsWithoutAQueue) {
    Scene s;
    SceneObject* o = s.world.CreateObject("Laser");
    auto* line = o->AddComponent<LineRenderer>();
    line->positions = {{0, 0, 0}, {1, 0, 0}};
    o->SetActive(false);
    s.Frame();
    EXPECT_TRUE(s.queue.strips().empty());

    World rendered; // no queue set: the render system's frame queue is used
    auto* render = rendered.AddSystem<RenderSystem>();
    rendered.AddSystem<EffectSystem>();
    rendered.CreateObject("Line")->AddComponent<LineRenderer>()->positions = {{0, 0, 0}, {1, 0, 0}};
    rendered.Frame(0.05f);
    EXPECT_EQ(render->queue().strips().size(), 1u);
    // The second frame shows that the render system's queue is emptied between frames; otherwise
    // two strips would be counted.
    rendered.Frame(0.05f);
    EXPECT_EQ(render->queue().strips().size(), 1u) << "drawn again, not piled up";

    World bare; // neither a queue nor a render system
    bare.AddSystem<EffectSystem>();
    bare.CreateObject("Line")->AddComponent<LineRenderer>()->positions = {{0, 0, 0}, {1, 0, 0}};
    // There is nothing to inspect here: the test passes if the frame completes without a queue to
    // draw into.
    bare.Frame(0.05f);
}

} // namespace
} // namespace ps
