#pragma once
// One frame of the world as the renderer needs it, gathered by the RenderSystem at LateUpdate:
// a view per camera (matrices, sky, fog, the visible draw items sorted for drawing), the lights
// and the effects queue. Buffers are kept across frames.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace ps {

class Camera;
class Mesh;
class RenderQueue;
struct Material;

struct DrawItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    const Mat4* world = nullptr;
    const glm::mat3* normal = nullptr;
    float distance = 0; // from the camera to the bounds centre
    bool patterned = false; // the material has a procedural pattern
    bool pointLit = false;  // a point light reaches the bounds (shaders skip the light loop if not)
};

struct PointLightData {
    Vec3 position{0, 0, 0};
    Vec3 color{1, 1, 1}; // colour times intensity
    float range = 10;
};

struct RenderView {
    const Camera* camera = nullptr;
    Mat4 view{1.0f}, projection{1.0f}, viewProjection{1.0f};
    Vec3 position{0, 0, 0};
    Vec4 pixelRect{0, 0, 0, 0}; // x, y, w, h; origin top-left
    bool overlay = false;
    bool drawSky = true;
    Color skyTop, skyHorizon, clearColor;
    bool fog = false;
    Color fogColor;
    float fogStart = 0, fogEnd = 1;
    std::vector<DrawItem> opaque;      // grouped by shader features, mesh, then material
    std::vector<DrawItem> transparent; // far to near
};

struct RenderScene {
    static constexpr int kMaxPointLights = 8;

    // Views in camera depth order; only the first viewCount are live (the rest keep buffers).
    std::vector<RenderView> views;
    size_t viewCount = 0;

    bool hasSun = false;
    Vec3 sunDirection{0, -1, 0}; // the way the light travels
    Vec3 sunColor{1, 1, 1};      // colour times intensity
    Color ambient = Color(0.35f, 0.37f, 0.42f, 1);
    std::vector<PointLightData> pointLights; // at most kMaxPointLights, the most relevant

    const RenderQueue* effects = nullptr;

    // Counts for tests and the stats overlay.
    size_t renderers = 0; // active mesh renderers
    size_t visible = 0;   // drawn in all views
    size_t culled = 0;    // outside a view's frustum
};

} // namespace ps
