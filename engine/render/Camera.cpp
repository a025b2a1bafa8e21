/*
 * Derives the matrices and the screen mappings from the transform, the lens fields and the current
 * screen size at each call, so nothing here can go stale. WorldToScreen goes through view and
 * projection; ScreenToWorld undoes that mapping with plain trigonometry, and ScreenRay is built
 * from two of its points. Activation and deactivation maintain the shared list that main()
 * searches.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace ps {

// Raw pointers in order of activation; OnDeactivate must take a camera out before it is destroyed.
std::vector<Camera*> Camera::active_;

Camera* Camera::main() {
    Camera* any = nullptr;
    World* current = World::Current();
    for (Camera* c : active_) {
        // With no current world, cameras of every world are considered.
        if (current && &c->world() != current) continue;
        if (c->owner()->CompareTag("MainCamera")) return c;
        if (!any) any = c;
    }
    return any;
}

Vec4 Camera::pixelRect() const {
    float w = float(Screen::width()), h = float(Screen::height());
    return {viewport.x * w, viewport.y * h, viewport.z * w, viewport.w * h};
}

float Camera::aspect() const {
    Vec4 r = pixelRect();
    // A viewport without height counts as square, which avoids a division by zero.
    return r.w > 0 ? r.z / r.w : 1.0f;
}

Mat4 Camera::view() const {
    const Transform& t = transform();
    // The inverse of the camera's placement without scale: a scaled parent must not squash the view.
    Mat4 placement = glm::translate(Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    return glm::inverse(placement);
}

Mat4 Camera::projection() const {
    float n = std::max(nearClip, 1e-4f);
    // The far plane is kept beyond the near one, as equal planes would divide by zero: near 0.1
    // and far 0 give a far of 0.1001.
    float f = std::max(farClip, n * 1.001f);
    return glm::perspectiveLH_NO(glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)), aspect(), n, f);
}

Vec3 Camera::WorldToScreen(const Vec3& world) const {
    Mat4 v = view();
    Vec4 eye = v * Vec4(world, 1);
    Vec4 clip = projection() * eye;
    Vec4 r = pixelRect();
    // Behind the camera, w is negative: dividing by |w| keeps x/y on the side the point is on.
    float w = std::abs(clip.w) > 1e-7f ? clip.w : 1e-7f;
    Vec2 ndc{clip.x / w, clip.y / w};
    // The y axis flips, since NDC points up and pixels run down: on a full 1920 x 1080 screen NDC
    // (0, 0) is pixel (960, 540) and NDC y = 1 is row 0. The z returned is view-space depth, the
    // value ScreenToWorld expects back.
    return {r.x + (ndc.x * 0.5f + 0.5f) * r.z, r.y + (0.5f - ndc.y * 0.5f) * r.w, eye.z};
}

Vec3 Camera::ScreenToWorld(const Vec3& screen) const {
    Vec4 r = pixelRect();
    float nx = r.z > 0 ? (screen.x - r.x) / r.z * 2 - 1 : 0;
    float ny = r.w > 0 ? 1 - (screen.y - r.y) / r.w * 2 : 0;
    // A view-space point at depth z with that NDC position: x = ndc.x * z * tan(fov/2) * aspect.
    float t = std::tan(glm::radians(fieldOfView) * 0.5f);
    // With a 90 degree field of view `t` is 1; at 1920 x 1080, pixel (1440, 270) and depth 10 give
    // nx = ny = 0.5 and a view-space point of about (8.89, 5, 10).
    Vec3 eye{nx * screen.z * t * aspect(), ny * screen.z * t, screen.z};
    const Transform& tr = transform();
    return tr.position() + tr.rotation() * eye;
}

CameraRay Camera::ScreenRay(float x, float y) const {
    Vec3 nearPoint = ScreenToWorld({x, y, nearClip});
    // One unit deeper on the same pixel, so the difference is never zero and can be normalised.
    Vec3 farPoint = ScreenToWorld({x, y, nearClip + 1});
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

void Camera::OnActivate() {
    active_.push_back(this);
}

void Camera::OnDeactivate() {
    active_.erase(std::remove(active_.begin(), active_.end(), this), active_.end());
    if (auto* rs = world().GetSystem<RenderSystem>()) rs->Invalidate();
}

void Camera::Describe(TypeBuilder<Camera>& b) {
    b.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("skyTop", &Camera::skyTop)
        .Field("skyHorizon", &Camera::skyHorizon)
        .Field("drawSky", &Camera::drawSky)
        .Field("clearColor", &Camera::clearColor)
        .Field("fog", &Camera::fog)
        .Field("fogColor", &Camera::fogColor)
        .Field("fogStart", &Camera::fogStart)
        .Field("fogEnd", &Camera::fogEnd)
        .Field("viewport", &Camera::viewport)
        .Field("depth", &Camera::depth)
        .Field("overlay", &Camera::overlay)
        .Custom(
            "cullingMask",
            [](Camera& c, const Json& j, LoadContext& ctx) {
                // Read through a signed 64-bit number, so both -1 and 4294967295 set all 32 bits.
                if (j.is_number_integer()) c.cullingMask = uint32_t(j.get<int64_t>());
                else ctx.Error("field cullingMask wants a number");
            },
            [](const Camera& c) { return Json(int64_t(c.cullingMask)); });
}

} // namespace ps
