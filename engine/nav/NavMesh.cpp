/*
 * Bakes or loads the navigation mesh and runs the crowd of agents on it. A scene load collects the
 * static geometry, gets a mesh from the cache or a fresh bake, and Install builds the queries and
 * crowd on it and adds the registered agents. Each Update first takes in outside moves and changed
 * fields, then steps the crowd, then writes the results to the objects. Agents stay registered
 * while there is no mesh; only their crowd index drops to -1. The transform version kept in each
 * AgentState tells the crowd's own writes from moves made elsewhere.
 */
#include "engine/nav/NavMesh.h"

#include <DetourCommon.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavInternal.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/platform/UserPaths.h"
#include "engine/physics/PhysicsWorld.h"

namespace ps {

using nav::AgentState;
using nav::FromDt;
using nav::Internals;

namespace {

// The crowd slows agents down as they near the goal and never quite gets there: this close
// counts as arrived.
constexpr float kArrived = 0.05f;
// Farther than this sideways in one frame is a teleport, not a nudge.
constexpr float kWarpDistance = 1.0f;
// Avoidance quality used by agents (index into the parameter sets made in Bake).
constexpr unsigned char kAvoidance = 1;

bool Pending(const dtCrowdAgent* ag) {
    return ag->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// Degrees from +Z toward +X: (0, 0, 1) gives 0 and (1, 0, 0) gives 90.
float Yaw(const Vec3& forward) { return std::atan2(forward.x, forward.z) * kRad2Deg; }

} // namespace

// ------------------------------------------------------------------ Impl

bool NavMesh::Impl::Nearest(const Vec3& p, const Vec3& halfExtents, int widen, dtPolyRef& ref, Vec3& at) const {
    ref = 0;
    if (!query) return false;
    Vec3 e = halfExtents;
    // Each retry makes the box four times larger: half extents (2, 4, 2) with widen 2 try (2, 4,
    // 2), (8, 16, 8) and (32, 64, 32). The small box comes first to keep the search cheap and the
    // match close.
    for (int i = 0; i <= widen; ++i, e *= 4.0f) {
        float nearest[3];
        if (dtStatusFailed(query->findNearestPoly(&p.x, &e.x, &filter, &ref, nearest))) ref = 0;
        // The query can succeed and still find nothing, which leaves ref at 0, so the ref decides
        // and not the status.
        if (ref) {
            at = FromDt(nearest);
            return true;
        }
    }
    return false;
}

// Turns the public fields into crowd parameters, with floors that keep zero or negative values out
// of the crowd. A radius of 0.5 gives a collision query range of 6 and a path optimization range
// of 15.
dtCrowdAgentParams NavMesh::Impl::ParamsOf(const NavAgent& a) const {
    dtCrowdAgentParams p{};
    p.radius = std::max(a.radius, 0.01f);
    p.height = std::max(a.height, 0.01f);
    p.maxAcceleration = std::max(a.acceleration, 0.0f);
    p.maxSpeed = std::max(a.speed, 0.0f);
    p.collisionQueryRange = p.radius * 12;
    p.pathOptimizationRange = p.radius * 30;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    (a.avoidOthers ? DT_CROWD_OBSTACLE_AVOIDANCE : 0);
    p.obstacleAvoidanceType = kAvoidance;
    p.separationWeight = 0;
    p.queryFilterType = 0;
    return p;
}

bool NavMesh::Impl::ClampToReachable(dtPolyRef startRef, const Vec3& start, dtPolyRef& targetRef, Vec3& target) const {
    constexpr int kMax = 256;
    dtPolyRef path[kMax];
    int n = 0;
    // When the target cannot be reached, findPath still succeeds and ends at the polygon it found
    // closest to it. The last polygon therefore shows whether the two are connected.
    const dtStatus st = query->findPath(startRef, targetRef, &start.x, &target.x, &filter, path, &n, kMax);
    if (dtStatusFailed(st) || n == 0 || (path[n - 1] == targetRef && !dtStatusDetail(st, DT_PARTIAL_RESULT)))
        return false;
    if (path[n - 1] == targetRef) return false; // just long: the crowd finds its way
    // Not connected: every polygon reachable from the start, and the one nearest the target.
    constexpr int kFlood = 2048;
    std::vector<dtPolyRef> refs(kFlood);
    int count = 0;
    // The bake packs the whole mesh into one tile, so tile 0 has the bounds of everything. The
    // cast picks the public const getTile; Detour's non-const overload is private.
    const dtMeshTile* tile = static_cast<const dtNavMesh*>(mesh.get())->getTile(0);
    const float* bmin = tile->header->bmin;
    const float* bmax = tile->header->bmax;
    // The diagonal of the bounds plus one: from a start anywhere inside them the circle covers the
    // whole mesh, so the radius itself shuts out no connected polygon.
    const float radius = dtVdist(bmin, bmax) + 1;
    if (dtStatusFailed(query->findPolysAroundCircle(startRef, &start.x, radius, &filter, refs.data(), nullptr, nullptr,
                                                    &count, kFlood)) ||
        count == 0)
        return false;
    float best = std::numeric_limits<float>::max();
    dtPolyRef bestRef = 0;
    float bestAt[3];
    for (int i = 0; i < count; ++i) {
        float c[3];
        if (dtStatusFailed(query->closestPointOnPoly(refs[size_t(i)], &target.x, c, nullptr))) continue;
        // Squared distances are enough to find the smallest and save a root per polygon.
        const float d = dtVdistSqr(c, &target.x);
        if (d < best) {
            best = d;
            bestRef = refs[size_t(i)];
            dtVcopy(bestAt, c);
        }
    }
    if (!bestRef) return false;
    // Polygon and point change together and only on success, as the crowd needs a target point
    // that belongs to its polygon.
    targetRef = bestRef;
    target = FromDt(bestAt);
    return true;
}

float NavMesh::Impl::PathLength(const Vec3& from, const Vec3& to) const {
    std::vector<Vec3> corners;
    if (owner->CalculatePath(from, to, corners) == NavPathStatus::Invalid || corners.empty()) return 0;
    // CalculatePath starts at the mesh point nearest `from`, so the gap between the two is added
    // here.
    float sum = glm::distance(from, corners.front());
    for (size_t i = 1; i < corners.size(); ++i) sum += glm::distance(corners[i - 1], corners[i]);
    return sum;
}

// Lowers the agent's top speed on the last straight stretch so that it can stop at the goal. It
// runs on every Apply, as the limit shrinks with the distance left.
void NavMesh::Impl::Brake(NavAgent& a) {
    AgentState* st = Internals::State(a);
    const dtCrowdAgent* ag = crowd->getAgent(st->index);
    float limit = 0;
    // With a single corner left that is also the path's end, the straight distance to it is the
    // whole way still to go. Before that it would only measure the way to the next bend.
    if (a.autoBraking && ag->targetState == DT_CROWDAGENT_TARGET_VALID && ag->ncorners == 1 &&
        (ag->cornerFlags[0] & DT_STRAIGHTPATH_END)) {
        // Fast enough to stop by the end at the agent's deceleration, and no faster.
        const float left = std::max(dtVdist2D(ag->npos, ag->cornerVerts) - a.stoppingDistance, 0.0f);
        // From v² = 2ad: at acceleration 8 with 0.25 left, the limit is sqrt(2 * 8 * 0.25) = 2. At
        // speed 3.5 braking thus starts about 0.77 before the end.
        const float stop = std::sqrt(2 * std::max(a.acceleration, 0.1f) * left);
        if (stop < a.speed) limit = std::max(stop, 0.05f);
    }
    // Skips changes below one percent of the speed, 0.035 at speed 3.5, to spare the crowd
    // needless updates.
    if (std::fabs(limit - st->brakeSpeed) < 0.01f * std::max(a.speed, 0.1f)) return;
    st->brakeSpeed = limit;
    // Works on a copy: st->params keeps the unbraked speed, or Apply would see the limit as a
    // changed field and undo it each frame.
    dtCrowdAgentParams p = st->params;
    p.maxSpeed = limit > 0 ? limit : std::max(a.speed, 0.0f);
    crowd->updateAgentParameters(st->index, &p);
}

bool NavMesh::Impl::AddToCrowd(NavAgent& a) {
    AgentState* st = Internals::State(a);
    // An agent that already has a slot counts as added; without a crowd or a state there is
    // nothing to join.
    if (!crowd || !st || st->index >= 0) return st && st->index >= 0;
    Transform& t = a.transform();
    // Noted even if the search below fails, so Update tries again only after the object has moved
    // and not on every frame.
    st->version = t.version();
    const Vec3 feet = t.position() - Vec3(0, a.baseOffset, 0);
    dtPolyRef ref;
    Vec3 at;
    if (!Nearest(feet, Vec3(1, std::max(a.height, 1.0f), 1), 1, ref, at)) {
        // Warns once per spell off the mesh; joining the crowd re-arms the warning.
        if (!st->warnedOffMesh) {
            st->warnedOffMesh = true;
            Log::Warning("navigation agent " + a.owner()->name() + " is not on the navigation mesh");
        }
        return false;
    }
    const dtCrowdAgentParams p = ParamsOf(a);
    const int idx = crowd->addAgent(&at.x, &p);
    if (idx < 0) {
        Log::Error("navigation crowd is full (" + std::to_string(settings.maxAgents) + " agents): " + a.owner()->name() +
                   " stays put");
        return false;
    }
    st->index = idx;
    st->params = p;
    st->stopped = a.isStopped;
    st->warnedOffMesh = false;
    if (a.updatePosition) t.SetPosition(at + Vec3(0, a.baseOffset, 0));
    st->written = at;
    // Read after SetPosition, so that Follow does not take this write for a move from outside.
    st->version = t.version();
    // Picks up a destination set before the agent had a slot, or kept through a new bake or a long
    // jump.
    if (st->hasDestination && !st->arrived) Request(a);
    return true;
}

void NavMesh::Impl::RemoveFromCrowd(NavAgent& a) {
    AgentState* st = Internals::State(a);
    if (!st || st->index < 0) return;
    if (crowd) crowd->removeAgent(st->index);
    st->index = -1;
}

bool NavMesh::Impl::Request(NavAgent& a) {
    AgentState* st = Internals::State(a);
    if (!st || st->index < 0 || !crowd) return false;
    dtPolyRef ref;
    Vec3 at;
    // Off the mesh (inside a crate, up on a roof): the nearest mesh point, searched wider and wider.
    if (!Nearest(st->destination, Vec3(2, 4, 2), 2, ref, at)) {
        st->status = NavPathStatus::Invalid;
        crowd->resetMoveTarget(st->index);
        return false;
    }
    st->arrived = false;
    st->status = NavPathStatus::Complete;
    // The reachability test starts from the agent's place in the crowd, so it needs the slot
    // checked for above.
    const dtCrowdAgent* ag = crowd->getAgent(st->index);
    // The crowd sees only the moved target and would call the path complete. The flag lets
    // WriteBack report Partial instead.
    st->clamped = ClampToReachable(ag->corridor.getFirstPoly(), FromDt(ag->npos), ref, at);
    if (a.isStopped) return true; // asked again on resume
    return crowd->requestMoveTarget(st->index, ref, &at.x);
}

void NavMesh::Impl::Apply(NavAgent& a) {
    AgentState* st = Internals::State(a);
    if (!st || st->index < 0) return;
    const dtCrowdAgentParams p = ParamsOf(a);
    const dtCrowdAgentParams& o = st->params;
    // The fields left out are constants or follow from the radius, so comparing these five catches
    // every change.
    if (p.radius != o.radius || p.height != o.height || p.maxAcceleration != o.maxAcceleration ||
        p.maxSpeed != o.maxSpeed || p.updateFlags != o.updateFlags) {
        crowd->updateAgentParameters(st->index, &p);
        st->params = p;
        // The update has just put the full speed back, so no brake limit is in force. Brake,
        // called next, sets it again if the agent is near its goal.
        st->brakeSpeed = 0;
    }
    Brake(a);
    // Acts only when the flag flips. Halting drops the crowd's target, so resuming has to request
    // the kept destination again.
    if (a.isStopped != st->stopped) {
        st->stopped = a.isStopped;
        if (a.isStopped) crowd->resetMoveTarget(st->index);
        else if (st->hasDestination && !st->arrived) Request(a);
    }
}

// Takes in moves made by other code since the last write. Runs before the crowd steps, so that the
// step starts from where the object really is.
void NavMesh::Impl::Follow(NavAgent& a) {
    AgentState* st = Internals::State(a);
    if (!a.updatePosition) return;
    Transform& t = a.transform();
    if (t.version() == st->version) return;
    st->version = t.version();
    const Vec3 feet = t.position() - Vec3(0, a.baseOffset, 0);
    const Vec3 d = feet - st->written;
    const float sideways = std::sqrt(d.x * d.x + d.z * d.z);
    if (sideways < 1e-4f) return; // only height changed (a body settling): the mesh decides height
    // Too far to slide: the agent leaves the crowd and joins again at the mesh point nearest its
    // new place. If there is none its index stays -1, which Update checks before going on.
    if (sideways > kWarpDistance) {
        RemoveFromCrowd(a);
        AddToCrowd(a);
        return;
    }
    dtCrowdAgent* ag = crowd->getEditableAgent(st->index);
    // Slides the corridor along the mesh toward the new place, so a push into a wall ends at the
    // wall. npos is then copied from the corridor, as the two must agree before the next crowd
    // step.
    ag->corridor.movePosition(&feet.x, query.get(), &filter);
    dtVcopy(ag->npos, ag->corridor.getPos());
}

void NavMesh::Impl::WriteBack(NavAgent& a, float dt) {
    AgentState* st = Internals::State(a);
    const dtCrowdAgent* ag = crowd->getAgent(st->index);
    if (!ag || !ag->active) return;
    Transform& t = a.transform();
    const Vec3 feet = FromDt(ag->npos);
    if (a.updatePosition) t.SetPosition(feet + Vec3(0, a.baseOffset, 0));
    if (a.updateRotation) {
        const Vec3 v(ag->vel[0], 0, ag->vel[2]);
        // Below this speed the direction is mostly jitter, so the object keeps its facing.
        if (glm::length(v) > 0.1f) {
            const float turn = DeltaAngle(Yaw(t.forward()), Yaw(v));
            // At angularSpeed 120 and a dt of 0.05 the object turns by at most 6 degrees this
            // frame; a negative angularSpeed counts as 0, which also keeps the clamp's bounds in
            // order.
            const float most = std::max(a.angularSpeed, 0.0f) * dt;
            const float by = std::clamp(turn, -most, most);
            if (std::fabs(by) > 1e-4f) t.SetRotation(AngleAxis(by, kUp) * t.rotation());
        }
    }
    // Follow measures the next outside move against these two, so they are taken after both
    // position and rotation are written.
    st->written = feet;
    st->version = t.version();

    if (ag->targetState == DT_CROWDAGENT_TARGET_FAILED) st->status = NavPathStatus::Invalid;
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID || st->arrived || !st->hasDestination) return;
    st->status = ag->partial || st->clamped ? NavPathStatus::Partial : NavPathStatus::Complete;
    // Stands for "not there yet" while there are still bends ahead. No corners at all means
    // nothing is left to walk.
    float left = 1e9f;
    if (ag->ncorners == 0) left = 0;
    else if (ag->ncorners == 1 && (ag->cornerFlags[0] & DT_STRAIGHTPATH_END)) left = dtVdist2D(ag->npos, ag->cornerVerts);
    // With stoppingDistance 0 the agent arrives within 0.05. The target is dropped but the
    // destination stays, so distance and path state can still be asked for.
    if (left <= std::max(a.stoppingDistance, kArrived)) {
        crowd->resetMoveTarget(st->index);
        st->arrived = true;
    }
}

float NavMesh::Impl::Remaining(const NavAgent& a) const {
    const AgentState* st = Internals::State(a);
    if (!st || st->index < 0 || !st->hasDestination || !crowd) return 0;
    dtCrowdAgent* ag = crowd->getEditableAgent(st->index);
    // Infinity, because a caller that waits for a small distance would take 0 for arrival while
    // the path is still being searched.
    if (Pending(ag)) return std::numeric_limits<float>::infinity();
    // Halted or arrived, the crowd has dropped the path: measure it afresh.
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) return PathLength(FromDt(ag->npos), st->destination);
    if (ag->corridor.getPathCount() == 0) return 0;
    constexpr int kMax = 64;
    float verts[kMax * 3];
    unsigned char flags[kMax];
    dtPolyRef polys[kMax];
    const int n = ag->corridor.findCorners(verts, flags, polys, kMax, query.get(), &filter);
    float sum = 0;
    const float* at = ag->npos;
    for (int i = 0; i < n; ++i) {
        sum += dtVdist(at, &verts[i * 3]);
        at = &verts[i * 3];
    }
    // If the corners stop short of the end, the straight line to the corridor's target stands in
    // for the rest.
    if (n == 0 || !(flags[n - 1] & DT_STRAIGHTPATH_END)) sum += dtVdist(at, ag->corridor.getTarget());
    return sum;
}

// ------------------------------------------------------------------ NavMesh

NavMesh::NavMesh() : impl_(std::make_unique<Impl>()) {
    impl_->owner = this;
    impl_->cacheFolder = UserPaths::CacheFolder() + "/navmesh";
}

// Agents may outlive the mesh. Clearing their index and registration makes them act as if off the
// mesh, and their OnDeactivate returns early.
NavMesh::~NavMesh() {
    for (NavAgent* a : impl_->agents)
        if (AgentState* st = Internals::State(*a)) {
            st->index = -1;
            st->registered = false;
        }
}

const NavMeshSettings& NavMesh::settings() const { return impl_->settings; }
void NavMesh::SetSettings(const NavMeshSettings& s) { impl_->settings = s; }
bool NavMesh::baked() const { return impl_->mesh != nullptr; }
// Clear leaves the flag as it was, so it counts only while there is a mesh.
bool NavMesh::fromCache() const { return impl_->mesh != nullptr && impl_->fromCache; }
void NavMesh::SetCacheFolder(const std::string& folder) { impl_->cacheFolder = folder; }
const std::string& NavMesh::cacheFolder() const { return impl_->cacheFolder; }
size_t NavMesh::agentCount() const { return impl_->agents.size(); }

int NavMesh::polygonCount() const {
    if (!impl_->mesh) return 0;
    const dtNavMesh* m = impl_->mesh.get();
    int n = 0;
    // getMaxTiles counts slots, and a slot without a header holds no tile.
    for (int i = 0; i < m->getMaxTiles(); ++i)
        if (const dtMeshTile* tile = m->getTile(i); tile && tile->header) n += tile->header->polyCount;
    return n;
}

// Agents lose their slots but stay registered with their destinations, so the next Install can add
// them again and send them on.
void NavMesh::Clear() {
    for (NavAgent* a : impl_->agents)
        if (AgentState* st = Internals::State(*a)) st->index = -1;
    // The crowd and the query point into the mesh, so the mesh goes last.
    impl_->crowd.reset();
    impl_->query.reset();
    impl_->mesh.reset();
}

bool NavMesh::Bake() {
    auto* physics = world_ ? world_->GetSystem<PhysicsWorld>() : nullptr;
    if (!physics) {
        Log::Error("navigation bake: the world has no PhysicsWorld to take static colliders from");
        return false;
    }
    return Bake(impl_->settings, physics->CollectStaticGeometry(impl_->settings.layerMask));
}

bool NavMesh::Bake(const NavMeshSettings& s, const StaticGeometry& geometry) {
    // Clearing first means a failed bake leaves no mesh, not an outdated one. `s` may be
    // impl_->settings itself, as Bake() passes it, so those settings must not change before this
    // point.
    Clear();
    impl_->settings = s;
    auto mesh = nav::BuildNavMesh(s, geometry);
    if (!mesh || !impl_->Install(std::move(mesh), s)) return false;
    Log::Info("navigation mesh baked: " + std::to_string(polygonCount()) + " polygons from " +
              std::to_string(geometry.triangleCount()) + " triangles");
    return true;
}

bool NavMesh::BakeCached(const std::string& scene, const NavMeshSettings& s, const StaticGeometry& geometry) {
    NavMeshCache cache(impl_->cacheFolder);
    // Without a usable cache or any triangles there is nothing to look up or keep.
    if (!cache.enabled() || geometry.empty()) return Bake(s, geometry);
    Clear();
    impl_->settings = s;
    const uint64_t key = nav::BakeKey(s, geometry);
    std::vector<unsigned char> data = cache.Load(scene, key);
    if (!data.empty()) {
        auto mesh = nav::LoadNavMeshData(data);
        if (mesh && impl_->Install(std::move(mesh), s)) {
            // Set after Install, which resets it to false.
            impl_->fromCache = true;
            Log::Info("navigation mesh read from the cache: " + std::to_string(polygonCount()) + " polygons");
            return true;
        }
        Log::Warning("navigation cache: " + cache.PathFor(scene) + " does not hold a usable mesh; baking again");
        Clear();
    }
    // A fresh bake takes the same way through packed bytes as a cached one. Only bytes that have
    // just loaded and installed are stored below.
    data = nav::BuildNavMeshData(s, geometry);
    auto mesh = data.empty() ? nullptr : nav::LoadNavMeshData(data);
    if (!mesh || !impl_->Install(std::move(mesh), s)) return false;
    cache.Store(scene, key, data);
    Log::Info("navigation mesh baked: " + std::to_string(polygonCount()) + " polygons from " +
              std::to_string(geometry.triangleCount()) + " triangles");
    return true;
}

// Builds everything in locals first, so a failure leaves the members untouched and frees the new
// parts.
bool NavMesh::Impl::Install(std::unique_ptr<dtNavMesh, nav::MeshDeleter> mesh, const NavMeshSettings& s) {
    std::unique_ptr<dtNavMeshQuery, nav::QueryDeleter> query(dtAllocNavMeshQuery());
    std::unique_ptr<dtCrowd, nav::CrowdDeleter> crowd(dtAllocCrowd());
    // The crowd is sized for agents of at least radius 1: an agentRadius of 0.4 gives 1, and 0.6
    // gives 1.2. maxAgents is at least 1 here too.
    if (!query || dtStatusFailed(query->init(mesh.get(), 2048)) || !crowd ||
        !crowd->init(std::max(s.maxAgents, 1), std::max(s.agentRadius * 2, 1.0f), mesh.get())) {
        Log::Error("navigation bake: could not set up path queries");
        return false;
    }
    // Avoidance quality levels 0..3, from cheap to careful.
    const struct {
        unsigned char divs, rings, depth;
    } levels[] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};
    for (int i = 0; i < 4; ++i) {
        dtObstacleAvoidanceParams p;
        // Starts from the crowd's own defaults and changes only the fields below. Agents use the
        // set at index kAvoidance, {5, 2, 2}.
        std::memcpy(&p, crowd->getObstacleAvoidanceParams(i), sizeof(p));
        p.velBias = 0.5f;
        p.adaptiveDivs = levels[i].divs;
        p.adaptiveRings = levels[i].rings;
        p.adaptiveDepth = levels[i].depth;
        crowd->setObstacleAvoidanceParams(i, &p);
    }
    // Every caller has run Clear before this, so no old crowd is left pointing at a mesh that is
    // replaced here.
    this->mesh = std::move(mesh);
    this->query = std::move(query);
    this->crowd = std::move(crowd);
    fromCache = false;
    // Has to come after the members are set, since AddToCrowd searches through this->query and
    // adds to this->crowd.
    for (NavAgent* a : agents) AddToCrowd(*a);
    return true;
}

void NavMesh::OnSceneLoaded(const std::string& name) {
    NavMeshSettings s = impl_->settings;
    const Json& settings = SceneLoader::CurrentSettings();
    if (settings.is_object() && settings.contains("navMesh"))
        ReadNavMeshSettings(settings["navMesh"], s, "scene " + name);
    auto* physics = world_ ? world_->GetSystem<PhysicsWorld>() : nullptr;
    if (!physics) return;
    StaticGeometry g = physics->CollectStaticGeometry(s.layerMask);
    // A level without static geometry gets no mesh, and the old one must not linger. Its settings
    // are still kept.
    if (g.empty()) {
        Clear();
        impl_->settings = s;
        return;
    }
    BakeCached(name, s, g);
}

void NavMesh::OnSceneUnloading() { Clear(); }

void NavMesh::Update() {
    Impl& m = *impl_;
    if (!m.crowd || !world_) return;
    const float dt = world_->time().deltaTime;
    // Moves made while paused are not lost: the stored version stays behind, so the first running
    // frame notices them.
    if (dt <= 0) return; // paused
    for (size_t i = 0; i < m.agents.size(); ++i) {
        NavAgent& a = *m.agents[i];
        AgentState* st = Internals::State(a);
        if (st->index < 0) {
            // Off the mesh: try again once it has been moved.
            if (a.transform().version() != st->version) m.AddToCrowd(a);
            continue;
        }
        m.Follow(a);
        // Follow may have taken the agent out of the crowd without finding it a new place, so the
        // index is tested again.
        if (st->index >= 0) m.Apply(a);
    }
    // All agents are prepared before this one step and written back after it, so each avoids the
    // others from the same moment in time.
    m.crowd->update(dt, nullptr);
    for (NavAgent* a : m.agents)
        if (Internals::State(*a)->index >= 0) m.WriteBack(*a, dt);
}

void NavMesh::Register(NavAgent* a) {
    AgentState* st = Internals::State(*a);
    if (!st || st->registered) return;
    st->registered = true;
    // Listed even when there is no mesh yet or none nearby; Install or Update adds it to the crowd
    // later.
    impl_->agents.push_back(a);
    impl_->AddToCrowd(*a);
}

void NavMesh::Unregister(NavAgent* a) {
    AgentState* st = Internals::State(*a);
    if (!st || !st->registered) return;
    impl_->RemoveFromCrowd(*a);
    st->registered = false;
    // The destination is forgotten, so an agent that is activated again waits for a new one.
    st->hasDestination = false;
    st->arrived = false;
    st->status = NavPathStatus::Invalid;
    auto& v = impl_->agents;
    v.erase(std::remove(v.begin(), v.end(), a), v.end());
}

bool NavMesh::SamplePosition(const Vec3& position, float maxDistance, Vec3& out) const {
    dtPolyRef ref;
    Vec3 at;
    // Written as a negated test so that NaN is refused along with zero and negative distances. One
    // box is searched, without widening, and `out` is untouched on failure.
    if (!(maxDistance > 0) || !impl_->Nearest(position, Vec3(maxDistance), 0, ref, at)) return false;
    out = at;
    return true;
}

NavPathStatus NavMesh::CalculatePath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) const {
    corners.clear();
    const Impl& m = *impl_;
    dtPolyRef start, end;
    Vec3 a, b;
    // Both ends snap to the mesh. The goal gets the same search boxes as in Request, so a path
    // measured here ends where an agent would be sent.
    if (!m.Nearest(from, Vec3(1, 2, 1), 1, start, a) || !m.Nearest(to, Vec3(2, 4, 2), 2, end, b))
        return NavPathStatus::Invalid;
    constexpr int kMax = 256;
    dtPolyRef path[kMax];
    int n = 0;
    const dtStatus st = m.query->findPath(start, end, &a.x, &b.x, &m.filter, path, &n, kMax);
    if (dtStatusFailed(st) || n == 0) return NavPathStatus::Invalid;
    Vec3 target = b;
    if (path[n - 1] != end) { // partial: stop at the reachable polygon's nearest point
        float c[3];
        if (dtStatusSucceed(m.query->closestPointOnPoly(path[n - 1], &b.x, c, nullptr))) target = FromDt(c);
    }
    float verts[kMax * 3];
    int count = 0;
    // Pulls the polygon path tight into the corner points to walk through, with the start and the
    // end among them.
    m.query->findStraightPath(&a.x, &target.x, path, n, verts, nullptr, nullptr, &count, kMax);
    for (int i = 0; i < count; ++i) corners.push_back(FromDt(&verts[i * 3]));
    // Complete only if the path reaches the goal's own polygon and Detour did not mark it partial.
    return path[n - 1] == end && !dtStatusDetail(st, DT_PARTIAL_RESULT) ? NavPathStatus::Complete : NavPathStatus::Partial;
}

} // namespace ps
