/*
 * Gives each UI test a clean start and a short way to build widgets, feed touches and read back
 * results. The builders only create objects, so a test runs Frame() before it looks at the layout,
 * whereas Down, MoveTo and Up run a frame themselves. Layout values are in canvas units with y up;
 * touches and results are in screen pixels with y down.
 */
#pragma once
// A world with the UI systems, a 1280x720 screen and helpers to build canvases and rectangles
// and to press fingers and the mouse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/UiSetup.h"
#include "engine/ui/UiSystem.h"

namespace ps::test {

// Tests fill this with brace lists, so the order of the fields matters: swapping two would change
// their meaning without a compile error. `size` becomes sizeDelta and is added to the span of the
// anchors.
struct RectCase {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{0, 0};
    Vec2 size{100, 100};
};

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Input and screen are global, so they are reset before and after each test; otherwise a
        // held finger or a changed screen size would carry over.
        Input::Reset();
        Screen::SetSize(1280, 720);
        InstallUiSystems(world);
        ui = world.GetSystem<UiSystem>();
        events = world.GetSystem<EventSystem>();
    }
    void TearDown() override {
        Input::Reset();
        Screen::SetSize(1280, 720);
    }

    SceneObject* MakeCanvas(const std::string& name = "Canvas", int sortOrder = 0, float scale = 1) {
        SceneObject* o = world.CreateObject(name);
        o->AddComponent<LayoutRect>();
        auto* s = o->AddComponent<CanvasScaler>();
        // Constant pixel size makes one unit exactly `scale` pixels, whatever the screen size.
        s->uiScaleMode = UiScaleMode::ConstantPixelSize;
        s->scaleFactor = scale;
        o->AddComponent<Canvas>()->sortOrder = sortOrder;
        return o;
    }
    SceneObject* MakeRect(SceneObject* parent, const std::string& name, const RectCase& r) {
        SceneObject* o = world.CreateObject(name, parent);
        auto* lr = o->AddComponent<LayoutRect>();
        lr->anchorMin = r.anchorMin;
        lr->anchorMax = r.anchorMax;
        lr->pivot = r.pivot;
        lr->anchoredPosition = r.position;
        lr->sizeDelta = r.size;
        return o;
    }
    // A rectangle with a plain image (a raycast target).
    SceneObject* MakeImage(SceneObject* parent, const std::string& name, const RectCase& r) {
        SceneObject* o = MakeRect(parent, name, r);
        o->AddComponent<Image>();
        return o;
    }
    // A centred box: centre in screen pixels of a 1280x720 canvas at scale 1.
    static RectCase Box(float cx, float cy, float w, float h) {
        RectCase r;
        // Box(680, 360, ...) gives position (40, 0). The numbers are offsets from the parent's
        // centre, so they match the screen only if the parent is centred on it too.
        r.position = {cx - 640, 360 - cy};
        r.size = {w, h};
        return r;
    }

    void Frame(float dt = 1 / 60.f) { world.Frame(dt); }
    void Down(int finger, Vec2 p) {
        Input::FeedTouch(finger, TouchPhase::Began, p);
        Frame();
    }
    void MoveTo(int finger, Vec2 p) {
        Input::FeedTouch(finger, TouchPhase::Moved, p);
        Frame();
    }
    void Up(int finger, Vec2 p) {
        Input::FeedTouch(finger, TouchPhase::Ended, p);
        Frame();
    }
    UiRect ScreenRect(SceneObject* o) {
        // Takes in changes made since the last frame.
        ui->Refresh();
        Vec2 c[4];
        o->GetComponent<LayoutRect>()->GetScreenCorners(c);
        // The smallest upright rectangle round the four corners, so a turned widget gives its
        // bounding box.
        float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
        float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
        return {x0, y0, x1 - x0, y1 - y0};
    }
    std::vector<std::string> HitNames(Vec2 p) {
        std::vector<std::string> out;
        for (const UiRaycastHit& h : events->RaycastAll(p)) out.push_back(h.object->name());
        return out;
    }

    World world;
    UiSystem* ui = nullptr;
    EventSystem* events = nullptr;
};

inline void ExpectRect(const UiRect& got, const UiRect& want, const std::string& what, float eps = 0.01f) {
    EXPECT_NEAR(got.x, want.x, eps) << what;
    EXPECT_NEAR(got.y, want.y, eps) << what;
    EXPECT_NEAR(got.w, want.w, eps) << what;
    EXPECT_NEAR(got.h, want.h, eps) << what;
}

} // namespace ps::test
