// Recast's pipeline: rasterise the triangles, keep what an agent can stand on, carve the agent's
// radius off the walls, split into regions, trace contours, make polygons and a height detail
// mesh, then pack them as a single-tile Detour mesh.
#include <Recast.h>
#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/nav/NavBakeLog.h"
#include "engine/nav/NavInternal.h"

namespace ps::nav {
namespace {

// Hands Recast's own messages to the bake log. Passing true to rcContext switches its logging and
// timers on; without it doLog would stay silent.
class BuildLog : public rcContext {
public:
    BuildLog() : rcContext(true) {}

protected:
    // Recast passes formatted text together with its length. A negative length is raised to 0,
    // since converting it to size_t would give a huge view.
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        const BakeMessageKind kind = category == RC_LOG_ERROR     ? BakeMessageKind::Error
                                     : category == RC_LOG_WARNING ? BakeMessageKind::Warning
                                                                  : BakeMessageKind::Progress;
        WriteBakeLog(kind, std::string_view(msg, size_t(std::max(len, 0))));
    }
};

// Owns the intermediate results of one bake, so each early return in BuildNavMeshData releases
// what was allocated so far. The pointers start null, which the rcFree functions accept.
struct Freed {
    rcHeightfield* hf = nullptr;
    rcCompactHeightfield* chf = nullptr;
    rcContourSet* cset = nullptr;
    rcPolyMesh* pmesh = nullptr;
    rcPolyMeshDetail* dmesh = nullptr;
    ~Freed() {
        rcFreeHeightField(hf);
        rcFreeCompactHeightfield(chf);
        rcFreeContourSet(cset);
        rcFreePolyMesh(pmesh);
        rcFreePolyMeshDetail(dmesh);
    }
};

} // namespace

// Turns world units into voxel counts, rounding against the agent: height and radius up, climb
// down. With the default settings cs is 0.25 and ch 0.125, so walkableHeight is 2 / 0.125 = 16,
// walkableClimb is floor(3.2) = 3 and walkableRadius is 2. BakeKey and BuildNavMeshData both call
// it, so the key follows the numbers really used.
static rcConfig BakeConfig(const NavMeshSettings& s, const StaticGeometry& g) {
    rcConfig cfg{};
    cfg.cs = s.EffectiveCellSize();
    cfg.ch = s.EffectiveCellHeight();
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    cfg.walkableHeight = int(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = int(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = int(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = int(12 / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // The setting is the side of a square and Recast wants an area: 8 becomes 64 cells.
    cfg.minRegionArea = int(s.minRegionSize * s.minRegionSize);
    cfg.mergeRegionArea = 20 * 20;
    // The packed tile has to fit Detour's polygon size, so this must not exceed its constant.
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;
    rcVcopy(cfg.bmin, &g.min.x);
    rcVcopy(cfg.bmax, &g.max.x);
    cfg.bmax[1] += s.agentHeight; // room above the highest floor
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

// Raise when the pipeline's steps change in a way the numbers below do not show (another region
// partitioning, another filter): every cached mesh is then baked again.
constexpr uint64_t kBakeVersion = 1;

namespace {
// Running 64-bit hash, folded in one byte at a time. The order of the calls matters: the same
// values fed in another order give another key.
struct Fnv {
    uint64_t h = 1469598103934665603ull;
    void Bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    // Hashes the raw bytes of v, so a type with uninitialised padding would give a different key
    // on each run.
    template <class T> void Value(const T& v) { Bytes(&v, sizeof v); }
};
} // namespace

// Covers what shapes the packed mesh: format, settings, derived numbers and triangles. maxAgents
// is left out because the bake does not read it, so changing it keeps a cached mesh valid. A new
// setting that affects the bake has to be added here or old meshes would still match.
uint64_t BakeKey(const NavMeshSettings& s, const StaticGeometry& g) {
    Fnv f;
    f.Value(kBakeVersion);
    f.Value(uint64_t(DT_NAVMESH_VERSION));
    f.Value(uint64_t(sizeof(void*)));
    for (float v : {s.agentRadius, s.agentHeight, s.agentClimb, s.agentMaxSlope, s.cellSize, s.cellHeight,
                    s.minRegionSize})
        f.Value(v);
    // The bake itself sees only triangles, but a changed mask gives a new key even when it selects
    // the same ones.
    f.Value(s.layerMask);
    const rcConfig cfg = BakeConfig(s, g); // value-initialised: no stray padding bytes
    f.Value(cfg);
    // Counts go in before the contents, so that data moving from one array to the other cannot
    // look the same.
    f.Value(uint64_t(g.vertices.size()));
    f.Bytes(g.vertices.data(), g.vertices.size() * sizeof(float));
    f.Value(uint64_t(g.indices.size()));
    f.Bytes(g.indices.data(), g.indices.size() * sizeof(int));
    return f.h;
}

// Runs the whole pipeline and returns the packed tile, or an empty vector on any failure. Each
// stage reads the result of the one before, so the order is fixed.
std::vector<unsigned char> BuildNavMeshData(const NavMeshSettings& s, const StaticGeometry& g) {
    if (g.empty()) return {};
    BuildLog ctx;
    Freed f;
    const rcConfig cfg = BakeConfig(s, g);
    // The product is taken in double because it could overflow an int. With cells of 0.25 a square
    // level 1500 across gives 6000 x 6000 = 36 million columns and passes; 1600 across gives 40.96
    // million and is refused.
    if (cfg.width <= 0 || cfg.height <= 0 || double(cfg.width) * cfg.height > 4.0e7) {
        Log::Error("navigation bake: the level is too large for cell size " + std::to_string(cfg.cs));
        return {};
    }

    const int nverts = g.vertexCount(), ntris = g.triangleCount();
    f.hf = rcAllocHeightfield();
    if (!f.hf || !rcCreateHeightfield(&ctx, *f.hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return {};
    // Zero means not walkable. The marking call below only sets triangles within the slope limit
    // and leaves the others as they are.
    std::vector<unsigned char> areas(size_t(ntris), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, g.vertices.data(), nverts, g.indices.data(), ntris,
                            areas.data());
    if (!rcRasterizeTriangles(&ctx, g.vertices.data(), nverts, g.indices.data(), areas.data(), ntris, *f.hf,
                              cfg.walkableClimb))
        return {};
    // This filter can make spans walkable again (kerbs, stair edges), so it runs before the two
    // that take spans away; run later it would undo their work at ledges.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *f.hf);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *f.hf);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *f.hf);

    f.chf = rcAllocCompactHeightfield();
    if (!f.chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *f.hf, *f.chf)) return {};
    // Shrinking by the agent's radius comes before the regions are built, so that paths can treat
    // the agent as a point.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *f.chf)) return {};
    // The region builder grows its regions from this distance field and needs it first.
    if (!rcBuildDistanceField(&ctx, *f.chf)) return {};
    if (!rcBuildRegions(&ctx, *f.chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return {};

    f.cset = rcAllocContourSet();
    if (!f.cset || !rcBuildContours(&ctx, *f.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *f.cset)) return {};
    f.pmesh = rcAllocPolyMesh();
    if (!f.pmesh || !rcBuildPolyMesh(&ctx, *f.cset, cfg.maxVertsPerPoly, *f.pmesh)) return {};
    f.dmesh = rcAllocPolyMeshDetail();
    if (!f.dmesh ||
        !rcBuildPolyMeshDetail(&ctx, *f.pmesh, *f.chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *f.dmesh))
        return {};
    // Only a warning: a level without any floor is possible and simply has no mesh.
    if (f.pmesh->npolys == 0) {
        Log::Warning("navigation bake: no walkable surface in the level");
        return {};
    }
    // Detour indexes vertices with 16 bits and would refuse the mesh anyway; testing here gives a
    // message that says what to change.
    if (f.pmesh->nverts >= 0xffff) {
        Log::Error("navigation bake: too many vertices for one mesh; raise the cell size");
        return {};
    }

    // Detour's default filter skips polygons without flags: every walkable polygon gets flag 1.
    for (int i = 0; i < f.pmesh->npolys; ++i) {
        f.pmesh->flags[i] = f.pmesh->areas[i] == RC_WALKABLE_AREA ? 1 : 0;
        // Must follow the flag line, which still reads RC_WALKABLE_AREA from this slot. Walkable
        // ground ends up as Detour area 0.
        if (f.pmesh->areas[i] == RC_WALKABLE_AREA) f.pmesh->areas[i] = 0;
    }

    dtNavMeshCreateParams p{};
    p.verts = f.pmesh->verts;
    p.vertCount = f.pmesh->nverts;
    p.polys = f.pmesh->polys;
    p.polyAreas = f.pmesh->areas;
    p.polyFlags = f.pmesh->flags;
    p.polyCount = f.pmesh->npolys;
    p.nvp = f.pmesh->nvp;
    p.detailMeshes = f.dmesh->meshes;
    p.detailVerts = f.dmesh->verts;
    p.detailVertsCount = f.dmesh->nverts;
    p.detailTris = f.dmesh->tris;
    p.detailTriCount = f.dmesh->ntris;
    // These three are in world units, unlike the voxel counts of the same names in cfg.
    p.walkableHeight = s.agentHeight;
    p.walkableRadius = s.agentRadius;
    p.walkableClimb = s.agentClimb;
    rcVcopy(p.bmin, f.pmesh->bmin);
    rcVcopy(p.bmax, f.pmesh->bmax);
    p.cs = cfg.cs;
    p.ch = cfg.ch;
    // The bounding volume tree lets Detour find nearby polygons without testing each one.
    p.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&p, &data, &size)) {
        Log::Error("navigation bake: could not pack the navigation mesh");
        return {};
    }
    // Detour allocated the buffer, so it is copied into the vector and then released with dtFree,
    // not delete.
    std::vector<unsigned char> out(data, data + size);
    dtFree(data);
    return out;
}

// Makes a usable mesh from packed bytes, or returns null. Input shorter than a tile header is
// turned away first, because init reads the header straight away.
std::unique_ptr<dtNavMesh, MeshDeleter> LoadNavMeshData(const std::vector<unsigned char>& bytes) {
    if (bytes.size() < sizeof(dtMeshHeader)) return nullptr;
    // Detour keeps (and frees) the tile's bytes itself: they must come from its allocator.
    auto* data = static_cast<unsigned char*>(dtAlloc(int(bytes.size()), DT_ALLOC_PERM));
    if (!data) return nullptr;
    std::copy(bytes.begin(), bytes.end(), data);
    std::unique_ptr<dtNavMesh, MeshDeleter> mesh(dtAllocNavMesh());
    // With DT_TILE_FREE_DATA a successful init hands the bytes to the mesh. After a failure they
    // still belong to this function and are freed below.
    if (!mesh || dtStatusFailed(mesh->init(data, int(bytes.size()), DT_TILE_FREE_DATA))) {
        dtFree(data);
        return nullptr;
    }
    return mesh;
}

// Bakes and loads in one go, without the cache. An empty bake returns null with no further
// message; only a failed load is logged here.
std::unique_ptr<dtNavMesh, MeshDeleter> BuildNavMesh(const NavMeshSettings& s, const StaticGeometry& g) {
    std::vector<unsigned char> data = BuildNavMeshData(s, g);
    if (data.empty()) return nullptr;
    auto mesh = LoadNavMeshData(data);
    if (!mesh) Log::Error("navigation bake: could not load the navigation mesh");
    return mesh;
}

} // namespace ps::nav
