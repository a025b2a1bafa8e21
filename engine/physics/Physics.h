#pragma once
// Layers, the collision matrix and the scene queries of physics.
//
// Layers and their matrix are process-wide (like project settings): every world sees the same 32
// layers. A collider's layer is its object's layer. The matrix decides which colliders touch
// (contacts and triggers); queries ignore it and take a layer mask of their own.
//
// Queries run on the current world's PhysicsWorld and see the bodies as of the last physics tick
// (or the last PhysicsWorld::SyncTransforms). Without a physics world they find nothing.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Collision.h"

namespace ps {

inline constexpr uint32_t kAllLayers = 0xffffffffu;
// Rays given "no length limit" stop here.
inline constexpr float kMaxRayDistance = 100000.0f;

class Physics {
public:
    static constexpr int kLayerCount = 32;

    // Collision matrix: by default every layer touches every layer.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    static uint32_t CollisionMask(int layer); // layers that `layer` touches
    static void ResetLayerCollisions();

    // Optional layer names ("Terrain"); layer 0 is "Default".
    static void SetLayerName(int layer, std::string name);
    static const std::string& LayerToName(int layer); // "" when unnamed
    static int NameToLayer(std::string_view name);    // -1 when no layer has the name
    // Mask of the named layers; unknown names are logged and skipped.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);

    // The first hit along the ray within maxDistance. A ray that starts inside a collider does
    // not hit that collider. `direction` need not be normalised.
    static bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit,
                        uint32_t layerMask = kAllLayers, bool hitTriggers = true);
    static bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance = kMaxRayDistance,
                        uint32_t layerMask = kAllLayers, bool hitTriggers = true);
    // Every collider along the ray, nearest first, each once.
    static std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction,
                                              float maxDistance = kMaxRayDistance, uint32_t layerMask = kAllLayers,
                                              bool hitTriggers = true);
    // The first hit on the segment from `start` to `end`.
    static bool Linecast(const Vec3& start, const Vec3& end, RaycastHit& hit, uint32_t layerMask = kAllLayers,
                         bool hitTriggers = true);
    static bool Linecast(const Vec3& start, const Vec3& end, uint32_t layerMask = kAllLayers, bool hitTriggers = true);
    // A sphere swept along the ray; the first collider it touches.
    static bool SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance, RaycastHit& hit,
                           uint32_t layerMask = kAllLayers, bool hitTriggers = true);
    // Every collider touching or inside the sphere, each once.
    static std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, uint32_t layerMask = kAllLayers,
                                                bool hitTriggers = true);
};

} // namespace ps
