#pragma once
// The navigation service of a world: a Recast mesh baked from the static colliders of the
// physics world when a scene has loaded (settings from the scene's "navMesh" settings), and a
// DetourCrowd that moves every NavAgent once per frame (Update). A scene's bake is kept in the
// per-user cache folder (NavMeshCache): loading the same level with the same settings again
// reads it back instead of baking.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMeshSettings.h"
#include "engine/physics/StaticGeometry.h"

namespace ps {

class NavMesh : public System {
public:
    NavMesh();
    ~NavMesh() override;
    int order() const override { return 10; }
    void Update() override;
    void OnSceneLoaded(const std::string& name) override;
    void OnSceneUnloading() override;

    const NavMeshSettings& settings() const;
    void SetSettings(const NavMeshSettings& s);

    // Bakes from the physics world's static colliders with the current settings.
    bool Bake();
    // Bakes from given triangles. Agents already registered join the new mesh.
    bool Bake(const NavMeshSettings& s, const StaticGeometry& geometry);
    // Like Bake(s, geometry), but first looks in the cache for a mesh of `scene` baked from the same
    // settings and triangles, and stores a fresh bake there.
    bool BakeCached(const std::string& scene, const NavMeshSettings& s, const StaticGeometry& geometry);
    // Where BakeCached keeps meshes (default: UserPaths::CacheFolder()/navmesh); empty turns it off.
    void SetCacheFolder(const std::string& folder);
    const std::string& cacheFolder() const;
    // The mesh in use came from the cache rather than a bake.
    bool fromCache() const;
    void Clear();
    bool baked() const;
    int polygonCount() const;

    // The mesh point nearest `position` within `maxDistance` (each axis).
    bool SamplePosition(const Vec3& position, float maxDistance, Vec3& out) const;
    // Corners of the path from `from` to the reachable point nearest `to`.
    NavPathStatus CalculatePath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) const;

    // Called by the agents as they become active and inactive.
    void Register(NavAgent* agent);
    void Unregister(NavAgent* agent);
    size_t agentCount() const;

    struct Impl;
    Impl& impl() const { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace ps
