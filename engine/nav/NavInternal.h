#pragma once
// Recast/Detour-side state behind the navigation components. Only engine/nav sources (and the
// benchmark that compares against a raw crowd) include this header.
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMesh.h"

namespace ps::nav {

struct AgentState {
    int index = -1;              // in the crowd; -1 while not on the mesh
    bool registered = false;
    bool hasDestination = false;
    bool arrived = false;
    bool stopped = false;        // isStopped as last applied
    bool warnedOffMesh = false;
    bool clamped = false;        // the destination was out of reach: heading for the nearest point
    Vec3 destination{0};         // as asked
    NavPathStatus status = NavPathStatus::Invalid;
    Vec3 written{0};             // feet position last written to the object
    unsigned version = 0;        // transform version after that write
    dtCrowdAgentParams params{}; // as last given to the crowd
    float brakeSpeed = 0;        // top speed allowed near the end of the path (0: none)
};

struct Internals {
    static AgentState*& State(NavAgent& a) { return a.state_; }
    static AgentState* State(const NavAgent& a) { return a.state_; }
};

inline Vec3 FromDt(const float* p) { return Vec3(p[0], p[1], p[2]); }

struct MeshDeleter {
    void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
};
struct QueryDeleter {
    void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};
struct CrowdDeleter {
    void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
};

// Recast's pipeline from triangles to a Detour mesh (NavMeshBuilder.cpp). Null on failure
// (logged).
std::unique_ptr<dtNavMesh, MeshDeleter> BuildNavMesh(const NavMeshSettings& s, const StaticGeometry& g);
// The same bake as the packed bytes of a Detour tile (what the cache keeps); empty on failure.
std::vector<unsigned char> BuildNavMeshData(const NavMeshSettings& s, const StaticGeometry& g);
// A mesh from packed tile bytes; null when they are not a tile Detour accepts.
std::unique_ptr<dtNavMesh, MeshDeleter> LoadNavMeshData(const std::vector<unsigned char>& bytes);
// A hash of everything a bake depends on: the settings, every number the pipeline derives from
// them, the triangles and the bake's own version. Equal keys give equal meshes.
uint64_t BakeKey(const NavMeshSettings& s, const StaticGeometry& g);

} // namespace ps::nav

namespace ps {

struct NavMesh::Impl {
    NavMesh* owner = nullptr;
    NavMeshSettings settings;
    std::unique_ptr<dtNavMesh, nav::MeshDeleter> mesh;
    std::unique_ptr<dtNavMeshQuery, nav::QueryDeleter> query;
    std::unique_ptr<dtCrowd, nav::CrowdDeleter> crowd;
    dtQueryFilter filter;
    std::vector<NavAgent*> agents;
    std::string cacheFolder;
    bool fromCache = false;

    // Puts a mesh to use: path queries, the crowd, the agents already registered. False (logged)
    // when the queries cannot be set up.
    bool Install(std::unique_ptr<dtNavMesh, nav::MeshDeleter> mesh, const NavMeshSettings& s);

    // Nearest polygon within growing search boxes; false when none.
    bool Nearest(const Vec3& p, const Vec3& halfExtents, int widen, dtPolyRef& ref, Vec3& at) const;
    // When `targetRef` cannot be reached from `startRef`, moves the target to the nearest point
    // that can; true when it did.
    bool ClampToReachable(dtPolyRef startRef, const Vec3& start, dtPolyRef& targetRef, Vec3& target) const;
    float PathLength(const Vec3& from, const Vec3& to) const;
    void Brake(NavAgent& a);
    bool AddToCrowd(NavAgent& a);
    void RemoveFromCrowd(NavAgent& a);
    bool Request(NavAgent& a);
    dtCrowdAgentParams ParamsOf(const NavAgent& a) const;
    void Apply(NavAgent& a);
    void Follow(NavAgent& a);
    void WriteBack(NavAgent& a, float dt);
    float Remaining(const NavAgent& a) const;
};

} // namespace ps
