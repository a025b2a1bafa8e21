#pragma once
// A perspective camera looking along its object's +Z. The world is left-handed (+X right,
// +Y up, +Z forward); projections map it to GL clip space directly. Screen positions are pixels
// with the origin at the top-left (Screen.h), over the camera's viewport.
#include <cstdint>
#include <vector>

#include "engine/content/TypeFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ps {

struct CameraRay {
    Vec3 origin{0, 0, 0};    // on the near plane
    Vec3 direction{0, 0, 1}; // unit length
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
public:
    static void Describe(TypeBuilder<Camera>& b);

    float fieldOfView = 60; // vertical, degrees
    float nearClip = 0.1f;
    float farClip = 500;
    // The sky: a vertical gradient from the horizon up to the zenith; below the horizon the
    // horizon colour continues, so fog that matches it hides the far edge of the level.
    Color skyTop = Color::FromHex(0x5b8fd6);
    Color skyHorizon = Color::FromHex(0xc9dcec);
    bool drawSky = true;
    Color clearColor = Color::FromHex(0x20242c); // when drawSky is off
    bool fog = true;
    Color fogColor = Color::FromHex(0xc9dcec);
    float fogStart = 30;
    float fogEnd = 140;
    // Normalised viewport (x, y, width, height) on the screen, origin top-left.
    Vec4 viewport{0, 0, 1, 1};
    int depth = 0; // cameras draw in ascending depth
    // Draws over the cameras before it (clears depth only, no sky): a weapon held in view.
    bool overlay = false;
    uint32_t cullingMask = 0xffffffffu; // bit n set: objects on layer n are drawn

    // The first active camera tagged "MainCamera", else the first active camera; null if none.
    static Camera* main();
    static const std::vector<Camera*>& active() { return active_; }

    // Pixel rect of the viewport on the current Screen size.
    Vec4 pixelRect() const;
    float aspect() const;
    Mat4 view() const;
    Mat4 projection() const;
    Mat4 viewProjection() const { return projection() * view(); }

    // Screen pixel (x, y) and the distance in front of the camera along its view axis (z);
    // z < 0 means the point is behind the camera.
    Vec3 WorldToScreen(const Vec3& world) const;
    // The ray from the near plane through a screen pixel.
    CameraRay ScreenRay(float x, float y) const;
    // The world point at screen pixel (x, y) and distance z along the view axis.
    Vec3 ScreenToWorld(const Vec3& screen) const;

    void OnActivate() override;
    void OnDeactivate() override;

private:
    static std::vector<Camera*> active_;
};

} // namespace ps
