/*
 * Checks the mapping between world space and screen pixels, in both directions, and the choice of
 * the main camera. Screen positions carry pixel x and y, counted from the top left, and in z the
 * distance along the camera's forward axis. Screen size is global, so the fixture sets it before
 * the camera is used.
 */
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace ps {
namespace {

class CameraTest : public ::testing::Test {
protected:
    // The camera is moved off the origin and turned about two axes, so a swapped sign or a wrong
    // rotation order can't cancel out.
    void SetUp() override {
        Screen::SetSize(1280, 720);
        world.MakeCurrent();
        auto* o = world.CreateObject("Cam");
        o->SetTag("MainCamera");
        o->transform().SetPosition({1, 2, -5});
        o->transform().SetEulerAngles({10, 20, 0});
        cam = o->AddComponent<Camera>();
    }
    World world;
    Camera* cam = nullptr;
};

TEST_F(CameraTest, WorldToScreenAndScreenRayAreInverse) {
    struct Case {
        float x, y, depth;
    } cases[] = {{640, 360, 5}, {0, 0, 1}, {1279, 719, 30}, {100, 600, 0.5f}, {900, 50, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " at " << c.depth);
        // This local hides the fixture's World of the same name inside the loop.
        Vec3 world = cam->ScreenToWorld({c.x, c.y, c.depth});
        Vec3 back = cam->WorldToScreen(world);
        EXPECT_NEAR(back.x, c.x, 1e-2f);
        EXPECT_NEAR(back.y, c.y, 1e-2f);
        // The tolerance grows with distance: 0.03 at depth 30, 0.0005 at depth 0.5.
        EXPECT_NEAR(back.z, c.depth, 1e-3f * c.depth);

        // The ray through the pixel passes through that world point.
        CameraRay ray = cam->ScreenRay(c.x, c.y);
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        Vec3 toPoint = world - ray.origin;
        // Length of the point's projection onto the ray. Subtracting that part leaves the sideways
        // miss, which must be near zero.
        float along = glm::dot(toPoint, ray.direction);
        EXPECT_GT(along, 0);
        EXPECT_NEAR(glm::length(toPoint - ray.direction * along), 0.0f, 1e-3f * (1 + along));
    }
}

TEST_F(CameraTest, ForwardIsScreenCentreAndYGoesDown) {
    const Transform& t = cam->transform();
    Vec3 ahead = cam->WorldToScreen(t.position() + t.forward() * 10.0f);
    EXPECT_NEAR(ahead.x, 640, 1e-2f);
    EXPECT_NEAR(ahead.y, 360, 1e-2f);
    EXPECT_NEAR(ahead.z, 10, 1e-3f);
    Vec3 up = cam->WorldToScreen(t.position() + t.forward() * 10.0f + t.up());
    Vec3 right = cam->WorldToScreen(t.position() + t.forward() * 10.0f + t.right());
    EXPECT_LT(up.y, 360);    // up in the world is up on the screen (smaller y)
    EXPECT_GT(right.x, 640); // +X is to the right: the world is left-handed, not mirrored
    Vec3 behind = cam->WorldToScreen(t.position() - t.forward() * 3.0f);
    // The sign of z is what tells callers that a point lies behind the camera; x and y alone don't
    // show it.
    EXPECT_LT(behind.z, 0);
}

TEST_F(CameraTest, ViewportOffsetsScreenPositions) {
    cam->viewport = {0.5f, 0, 0.5f, 1}; // right half of the screen
    const Transform& t = cam->transform();
    Vec3 ahead = cam->WorldToScreen(t.position() + t.forward() * 10.0f);
    // The viewport spans x from 640 to 1280, so its centre is 640 + 320 = 960.
    EXPECT_NEAR(ahead.x, 960, 1e-2f);
    EXPECT_NEAR(cam->aspect(), 640.0f / 720.0f, 1e-5f);
}

TEST_F(CameraTest, MainPrefersTaggedActiveCamera) {
    auto* other = world.CreateObject("Other")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), cam);
    cam->owner()->SetTag("Untagged");
    EXPECT_EQ(Camera::main(), cam); // no tagged camera: the first active one
    // Disabling the component and deactivating its object both rule a camera out, and with none
    // left the result is null.
    cam->SetEnabled(false);
    EXPECT_EQ(Camera::main(), other);
    other->owner()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

} // namespace
} // namespace ps
