#include "engine/level/MapBuilder.h"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/level/FacadeMesh.h"
#include "engine/level/LevelMap.h"
#include "engine/level/MapMerge.h"
#include "engine/level/MeshMerge.h"
#include "engine/level/RampMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"

#include <glm/gtc/matrix_transform.hpp>

namespace ps {

namespace {

constexpr float kFloorThickness = 0.6f;
constexpr float kRoofOverhang = 0.35f;
constexpr float kRoofPitch = 0.45f; // roof rise over half the span
constexpr float kCrateSize = 1.1f;

// A stable small hash so colour variants and crate turns do not change between runs.
unsigned Mix(int a, int b) {
    unsigned h = unsigned(a) * 73856093u ^ unsigned(b) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}

struct Context {
    Context(World& w, const MapLayout& m, const MapPalette& p) : world(w), map(m), palette(p) {}
    World& world;
    const MapLayout& map;
    const MapPalette& palette;
    int boxes = 0;
    FacadeStyle facade;
    bool facadeStyleRead = false;
    std::shared_ptr<Mesh> roofs = std::make_shared<Mesh>();
    std::shared_ptr<Mesh> facades = std::make_shared<Mesh>();

    SceneObject* Group(SceneObject* parent, const char* name) { return world.CreateObject(name, parent); }

    MeshRenderer* Draw(SceneObject* o, MeshShape shape, const Vec3& size, const PaletteEntry& e, unsigned variant) {
        auto* r = o->AddComponent<MeshRenderer>();
        r->shape = shape;
        r->size = size;
        r->footShade = e.footShade;
        r->shadeHeight = e.shadeHeight;
        r->material = e.Pick(variant);
        return r;
    }

    SceneObject* Solid(SceneObject* parent, std::string name, const Vec3& centre, const Vec3& size,
                       const PaletteEntry& e, unsigned variant, float yaw = 0) {
        SceneObject* o = world.CreateObject(std::move(name), parent);
        o->SetTag(kTerrainTag);
        o->SetLayer(kTerrainLayer);
        o->transform().SetLocalPosition(centre);
        if (yaw != 0) o->transform().SetLocalRotation(Euler(0, yaw, 0));
        o->AddComponent<BoxCollider>()->size = size;
        Draw(o, MeshShape::Box, size, e, variant);
        ++boxes;
        return o;
    }

    // World-space centre and size (x, z) of a rectangle of cells.
    void RectPlacement(const CellRect& r, Vec3& centre, Vec2& size) const {
        Vec3 a = map.CellCentre(r.col, r.row);
        Vec3 b = map.CellCentre(r.col + r.cols - 1, r.row + r.rows - 1);
        centre = (a + b) * 0.5f;
        size = {r.cols * map.cell, r.rows * map.cell};
    }

    void Floors(SceneObject* root) {
        SceneObject* group = Group(root, "Floors");
        std::vector<std::string> materials;
        auto label = [&](int c, int r) {
            const CellDef* d = map.Key(map.At(c, r));
            if (d->kind == CellKind::Void) return -1;
            const std::string& m = d->kind == CellKind::Floor ? d->material : map.ground;
            auto it = std::find(materials.begin(), materials.end(), m);
            if (it != materials.end()) return int(it - materials.begin());
            materials.push_back(m);
            return int(materials.size()) - 1;
        };
        int n = 0;
        for (const CellRect& r : MergeCells(map.width(), map.depth(), label)) {
            Vec3 c;
            Vec2 s;
            RectPlacement(r, c, s);
            c.y = -kFloorThickness * 0.5f;
            Solid(group, "Floor_" + std::to_string(n++), c, {s.x, kFloorThickness, s.y},
                  palette.Find(materials[size_t(r.label)]), 0);
        }
    }

    // Two sloped halves meeting at a ridge along the rectangle's longer side, over a thin eave
    // that overhangs the walls; added to the level's one roof mesh.
    void Roof(const Vec3& top, const Vec2& span, unsigned variant) {
        const PaletteEntry& e = palette.Find("roof");
        bool ridgeAlongX = span.x >= span.y;
        float length = (ridgeAlongX ? span.x : span.y) + 2 * kRoofOverhang;
        float half = (ridgeAlongX ? span.y : span.x) * 0.5f + kRoofOverhang;
        float rise = std::min(half * kRoofPitch, 2.5f);
        MeshStyle tile;
        tile.color = e.Pick(variant).color;
        // A wedge rises toward its local +Z: turn each half so it rises toward the ridge.
        auto wedge = shapes::Wedge({length, rise, half}, tile);
        for (int side = 0; side < 2; ++side) {
            float yaw = (ridgeAlongX ? 0.f : 90.f) + (side ? 180.f : 0.f);
            Quat turn = Euler(0, yaw, 0);
            Vec3 at = top + Vec3(0, rise * 0.5f, 0) - (turn * kForward) * (half * 0.5f);
            AppendMesh(*roofs, *wedge, glm::translate(Mat4(1), at) * glm::mat4_cast(turn));
        }
        MeshStyle eave;
        eave.color = e.Pick(variant + 1).color;
        auto slab = shapes::Box({span.x + 2 * kRoofOverhang, 0.16f, span.y + 2 * kRoofOverhang}, eave);
        AppendMesh(*roofs, *slab, glm::translate(Mat4(1), top + Vec3(0, -0.08f, 0)));
    }

    // Windows, shutters and doors of a house, added to the level's one facade mesh.
    void Facade(const Vec3& centre, const Vec3& size, unsigned variant) {
        if (!facadeStyleRead) {
            facadeStyleRead = true;
            facade.glass = palette.Find("window").Pick(0).color;
            facade.frame = palette.Find("frame").Pick(0).color;
            facade.door = palette.Find("door").Pick(0).color;
            facade.shutters = palette.Find("shutter").colors;
        }
        AppendMesh(*facades, *BuildFacadeMesh(size, facade, variant), glm::translate(Mat4(1), centre));
    }

    // The merged decoration as one renderer (nothing when there is none).
    void Decoration(SceneObject* parent, const char* name, const std::shared_ptr<Mesh>& mesh, Material material) {
        if (mesh->indices.empty()) return;
        mesh->MarkChanged();
        SceneObject* o = world.CreateObject(name, parent);
        auto* r = o->AddComponent<MeshRenderer>();
        material.color = Color(1, 1, 1, 1); // the colours are baked per house
        material.vertexColors = true;
        r->material = material;
        r->SetMesh(mesh);
    }

    void Walls(SceneObject* root) {
        SceneObject* group = Group(root, "Walls");
        auto label = [&](int c, int r) {
            const CellDef* d = map.Key(map.At(c, r));
            return d->kind == CellKind::Wall ? int(d - map.keys.data()) : -1;
        };
        int n = 0;
        for (const CellRect& r : MergeCells(map.width(), map.depth(), label)) {
            const CellDef& d = map.keys[size_t(r.label)];
            Vec3 c;
            Vec2 s;
            RectPlacement(r, c, s);
            float h = d.height * map.unit;
            c.y = h * 0.5f;
            unsigned variant = Mix(r.col, r.row);
            std::string name = "Wall_" + std::to_string(n++);
            Solid(group, name, c, {s.x, h, s.y}, palette.Find(d.material), variant);
            if (d.roof) {
                Roof(Vec3(c.x, h, c.z), s, variant);
                Facade(c, {s.x, h, s.y}, variant);
            }
        }
        Decoration(group, "Roofs", roofs, palette.Find("roof").material);
        Decoration(group, "Facades", facades, Material{});
    }

    void Ramps(SceneObject* root) {
        SceneObject* group = nullptr;
        auto label = [&](int c, int r) {
            const CellDef* d = map.Key(map.At(c, r));
            return d->kind == CellKind::Ramp ? int(d - map.keys.data()) : -1;
        };
        int n = 0;
        for (const CellRect& r : MergeCells(map.width(), map.depth(), label)) {
            if (!group) group = Group(root, "Ramps");
            const CellDef& d = map.keys[size_t(r.label)];
            Vec3 c;
            Vec2 s;
            RectPlacement(r, c, s);
            float h = d.height * map.unit;
            c.y = h * 0.5f;
            float yaw = float(int(d.ramp)) * 90.f;
            bool alongX = d.ramp == RampDir::East || d.ramp == RampDir::West;
            Vec3 size = alongX ? Vec3(s.y, h, s.x) : Vec3(s.x, h, s.y);
            SceneObject* o = world.CreateObject("Ramp_" + std::to_string(n++), group);
            o->SetTag(kTerrainTag);
            o->SetLayer(kTerrainLayer);
            o->transform().SetLocalPosition(c);
            o->transform().SetLocalRotation(Euler(0, yaw, 0));
            o->AddComponent<MeshCollider>()->SetMesh(RampMesh(size));
            Draw(o, MeshShape::Wedge, size, palette.Find(d.material), Mix(r.col, r.row));
            ++boxes;
        }
    }

    void Crates(SceneObject* root) {
        SceneObject* group = nullptr;
        int n = 0;
        for (int row = 0; row < map.depth(); ++row)
            for (int col = 0; col < map.width(); ++col) {
                const CellDef* d = map.Key(map.At(col, row));
                if (d->kind != CellKind::Crate) continue;
                if (!group) group = Group(root, "Crates");
                const PaletteEntry& e = palette.Find(d->material);
                Vec3 base = map.CellCentre(col, row);
                unsigned h = Mix(col, row);
                float size = std::min(kCrateSize, map.cell * 0.9f);
                float y = 0;
                for (int k = 0; k < d->height; ++k) {
                    float s = k == 0 ? size : size * 0.85f;
                    float yaw = float(int(h >> (k * 4) & 15u) - 7) * 2.5f;
                    Solid(group, "Crate_" + std::to_string(n++), base + Vec3(0, y + s * 0.5f, 0), Vec3(s), e, h + unsigned(k),
                          yaw);
                    y += s;
                }
            }
    }

    void Markers(SceneObject* root) {
        struct Set {
            CellKind kind;
            const char* group;
            const char* groupTag;
            const char* item;
            const char* itemTag;
            SceneObject* object = nullptr;
            int count = 0;
        };
        Set sets[] = {
            {CellKind::Spawn, "SpawnNodes", "WPPathfinder", "SpawnNode", "SpawnNode"},
            {CellKind::Waypoint, "WaypointPathfinder", nullptr, "Waypoint", "Waypoint"},
            {CellKind::Pickup, "PickupSpots", nullptr, "PickupSpot", "PickupSpot"},
        };
        for (int row = 0; row < map.depth(); ++row)
            for (int col = 0; col < map.width(); ++col) {
                CellKind k = map.Key(map.At(col, row))->kind;
                Vec3 p = map.CellCentre(col, row);
                if (k == CellKind::Start) {
                    SceneObject* s = world.CreateObject("PlayerStart", root);
                    s->SetTag("PlayerStart");
                    s->transform().SetLocalPosition(p);
                    continue;
                }
                for (Set& set : sets) {
                    if (set.kind != k) continue;
                    if (!set.object) {
                        set.object = world.CreateObject(set.group, root);
                        if (set.groupTag) set.object->SetTag(set.groupTag);
                    }
                    SceneObject* m = world.CreateObject(set.item + std::to_string(set.count++), set.object);
                    m->SetTag(set.itemTag);
                    m->transform().SetLocalPosition(p);
                }
            }
    }
};

} // namespace

SceneObject* MapBuilder::Build(World& world, const MapLayout& map, const MapPalette& palette) {
    world.BeginBatch();
    SceneObject* root = world.CreateObject("Level");
    auto* info = root->AddComponent<LevelMap>();
    info->map = map.name;
    info->cell = map.cell;
    info->extent = map.Extent();
    Context ctx(world, map, palette);
    ctx.Floors(root);
    ctx.Walls(root);
    ctx.Ramps(root);
    ctx.Crates(root);
    ctx.Markers(root);
    info->boxes = ctx.boxes;
    world.EndBatch();
    return root;
}

} // namespace ps
