/*
 * Turns a parsed map layout into scene objects under one "Level" root. Build creates a Context and
 * runs its passes one after another; each pass scans the grid for the cell kinds it handles.
 * Floors, walls, ramps and water first merge equal cells into rectangles, while crates, props and
 * markers go cell by cell. Solid pieces get a collider and add to a shared count, and roofs,
 * facades, props and the water surface are gathered into merged meshes that Decoration turns into
 * single renderers.
 */
#include "engine/level/MapBuilder.h"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/level/FacadeMesh.h"
#include "engine/level/LevelMap.h"
#include "engine/level/LossZone.h"
#include "engine/level/MapMerge.h"
#include "engine/level/MeshMerge.h"
#include "engine/level/PropMesh.h"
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
constexpr float kWaterDrop = 0.35f;  // the water surface under the banks
constexpr float kZoneClear = 0.5f;   // the loss zone's top under the banks: wading the edge is safe
constexpr float kLogRadius = 0.42f;
constexpr float kTrunkWidth = 0.5f;  // a tree's collider: its trunk, as high as the tree

// A stable small hash so colour variants and crate turns do not change between runs.
unsigned Mix(int a, int b) {
    // Unsigned arithmetic wraps, so large products are well defined here, where signed ones would
    // overflow.
    unsigned h = unsigned(a) * 73856093u ^ unsigned(b) * 19349663u;
    // The low bits of a product depend on the low bits of its factors alone. Folding the high bits
    // down spreads the difference between cells into the low bits that callers read.
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}

// Working state of one Build call. It keeps references to the world, map and palette, so these
// must outlive it, and it gathers what several passes share: the piece count, the facade colours
// and the two house meshes.
struct Context {
    Context(World& w, const MapLayout& m, const MapPalette& p) : world(w), map(m), palette(p) {}
    World& world;
    const MapLayout& map;
    const MapPalette& palette;
    // Raised by Solid, Blocker and Ramps; Build copies it to the LevelMap at the end. Loss zones
    // are not counted, as they block nothing.
    int boxes = 0;
    FacadeStyle facade;
    bool facadeStyleRead = false;
    // Filled house by house during Walls and turned into renderers at the end of that pass.
    std::shared_ptr<Mesh> roofs = std::make_shared<Mesh>();
    std::shared_ptr<Mesh> facades = std::make_shared<Mesh>();

    SceneObject* Group(SceneObject* parent, const char* name) { return world.CreateObject(name, parent); }

    // The size must match the collider's for what is seen to be what blocks; callers pass the same
    // value to both.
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
        // The centre is local to the parent, and the box reaches half its size to each side of it,
        // so callers lift a piece by half its height to stand it on the ground.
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
        // The midpoint of the first and last cell centres is the rectangle's centre. Three columns
        // of 2 m cells with centres at 0, 2 and 4 give a centre at 2 and a width of 6. The y of
        // the result comes from the cell centres, and callers set or offset it as they need.
        Vec3 a = map.CellCentre(r.col, r.row);
        Vec3 b = map.CellCentre(r.col + r.cols - 1, r.row + r.rows - 1);
        centre = (a + b) * 0.5f;
        size = {r.cols * map.cell, r.rows * map.cell};
    }

    // The rectangles the cells of one kind merge into, each labelled with its key's index.
    std::vector<CellRect> MergedCellsOf(CellKind kind) const {
        // The label is the key's position in map.keys, found by pointer difference, which holds as
        // long as Key returns a pointer into that vector. Two keys of one kind get different
        // labels, so walls of different heights or materials do not merge. Cells of other kinds
        // get -1, which must not come back as a rectangle's label, since callers index keys with
        // it.
        auto label = [&](int c, int r) {
            const CellDef* d = map.Key(map.At(c, r));
            return d->kind == kind ? int(d - map.keys.data()) : -1;
        };
        return MergeCells(map.width(), map.depth(), label);
    }

    // A merged rectangle of cells that stands on the ground (a wall, a ramp): its key, the centre of
    // its block (half its height up), the block's size across (x, z) and its height.
    struct Standing {
        // Walls and Ramps unpack this struct by position, so the order of the members must stay as
        // it is. The key is a reference into the map and is not copied.
        const CellDef& key;
        Vec3 centre;
        Vec2 across;
        float height;
    };
    Standing StandingOn(const CellRect& r) const {
        Standing s{map.keys[size_t(r.label)], {}, {}, 0};
        RectPlacement(r, s.centre, s.across);
        s.height = s.key.height * map.unit;
        // Set after RectPlacement, which overwrites the whole centre. A key of height 3 with a
        // unit of 1 m gives a 3 m block centred at 1.5 m, so its foot is at y = 0.
        s.centre.y = s.height * 0.5f;
        return s;
    }

    void Floors(SceneObject* root) {
        SceneObject* group = Group(root, "Floors");
        // Material names in the order they are first met; a floor label is an index into this
        // list. Cells of different kinds merge into one slab when their material is the same.
        std::vector<std::string> materials;
        // Under a marker, a prop or a crate lies the floor most of its neighbours have, so the
        // markers on a paved square do not show as patches of the ground material.
        auto under = [&](int c, int r) -> const std::string& {
            // Each floor neighbour is scored by how many of the four neighbours share its
            // material. With paving to the left and right and dirt below, paving scores 2 and
            // wins. On a tie the first one found stays, as the comparison is strict. A best score
            // of 1 is too weak, and the ground material is used.
            const CellDef* best = nullptr;
            int bestCount = 0;
            const int dc[4] = {1, -1, 0, 0}, dr[4] = {0, 0, 1, -1};
            for (int k = 0; k < 4; ++k) {
                int nc = c + dc[k], nr = r + dr[k];
                if (nc < 0 || nr < 0 || nc >= map.width() || nr >= map.depth()) continue;
                const CellDef* n = map.Key(map.At(nc, nr));
                if (n->kind != CellKind::Floor) continue;
                int count = 0;
                for (int j = 0; j < 4; ++j) {
                    int mc = c + dc[j], mr = r + dr[j];
                    if (mc >= 0 && mr >= 0 && mc < map.width() && mr < map.depth() &&
                        map.Key(map.At(mc, mr))->kind == CellKind::Floor && map.Key(map.At(mc, mr))->material == n->material)
                        ++count;
                }
                if (count > bestCount) best = n, bestCount = count;
            }
            return best && bestCount >= 2 ? best->material : map.ground;
        };
        auto label = [&](int c, int r) {
            const CellDef* d = map.Key(map.At(c, r));
            // Void stays open, and water gets its own bed in the Water pass.
            if (d->kind == CellKind::Void || d->kind == CellKind::Water) return -1;
            const bool loose = IsMarker(d->kind) || IsProp(d->kind) || d->kind == CellKind::Crate;
            // Walls and ramps stand on the plain ground material; the neighbour search is for the
            // loose kinds. Each branch yields a reference into the map, so none of them dangles
            // when the name is copied into the list.
            const std::string& m = d->kind == CellKind::Floor ? d->material : loose ? under(c, r) : map.ground;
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
            // With water the floors reach down to its bed, so the banks are solid.
            float thickness = kFloorThickness + map.WaterDepth();
            // Puts the upper face at y = 0, the level the other pieces stand on. A slab 0.6 m
            // thick is centred at -0.3.
            c.y = -thickness * 0.5f;
            Solid(group, "Floor_" + std::to_string(n++), c, {s.x, thickness, s.y},
                  palette.Find(materials[size_t(r.label)]), 0);
        }
    }

    // Two sloped halves meeting at a ridge along the rectangle's longer side, over a thin eave
    // that overhangs the walls; added to the level's one roof mesh.
    void Roof(const Vec3& top, const Vec2& span, unsigned variant) {
        const PaletteEntry& e = palette.Find("roof");
        bool ridgeAlongX = span.x >= span.y;
        // A 6 by 4 m house gets a ridge along x, 6.7 m long with the overhang; each half is 2.35 m
        // deep and rises about 1.06 m. The cap of 2.5 m keeps wide houses from growing very tall
        // roofs.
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
            // The wedge's centre sits half its depth back from the ridge, against the direction it
            // rises, so the high edges of both halves meet over the middle of the house.
            Vec3 at = top + Vec3(0, rise * 0.5f, 0) - (turn * kForward) * (half * 0.5f);
            // The matrix turns the wedge about its own centre first and moves it afterwards; the
            // other order would swing it round the level's origin.
            AppendMesh(*roofs, *wedge, glm::translate(Mat4(1), at) * glm::mat4_cast(turn));
        }
        MeshStyle eave;
        eave.color = e.Pick(variant + 1).color;
        // The slab is centred 0.08 m down, half its thickness, so its upper face is level with the
        // wall top and the two halves rest on it. Its overhang equals theirs, so the edges line
        // up.
        auto slab = shapes::Box({span.x + 2 * kRoofOverhang, 0.16f, span.y + 2 * kRoofOverhang}, eave);
        AppendMesh(*roofs, *slab, glm::translate(Mat4(1), top + Vec3(0, -0.08f, 0)));
    }

    // A parapet round a flat top and a roof-top box (stairs, machinery), in the roof mesh.
    void FlatRoof(const Vec3& top, const Vec2& span, unsigned variant) {
        const PaletteEntry& e = palette.Find("roof");
        MeshStyle rim;
        rim.color = e.Pick(variant).color;
        const float h = 0.45f, t = 0.25f;
        for (int side = 0; side < 2; ++side) {
            // The rims stand 5 cm proud of the walls: for a 4 m span the centre is at 1.925 m and
            // the outer face at 2.05 m. The extra 0.1 m of length makes them reach the same
            // outline at the corners.
            float sign = side ? 1.f : -1.f;
            AppendMesh(*roofs, *shapes::Box({span.x + 0.1f, h, t}, rim),
                       glm::translate(Mat4(1), top + Vec3(0, h * 0.5f, sign * (span.y * 0.5f - t * 0.5f + 0.05f))));
            AppendMesh(*roofs, *shapes::Box({t, h, span.y + 0.1f}, rim),
                       glm::translate(Mat4(1), top + Vec3(sign * (span.x * 0.5f - t * 0.5f + 0.05f), h * 0.5f, 0)));
        }
        // Smaller roofs stay bare. The box is at most 0.3 of the span wide and shifts by at most
        // 0.2 of it, so it ends within 0.35 of the span from the centre, inside the parapet.
        if (span.x >= 4 && span.y >= 4) {
            MeshStyle hut;
            hut.color = e.Pick(variant + 1).color;
            hut.footShade = 0.3f;
            Vec3 size(std::min(2.4f, span.x * 0.3f), 1.4f, std::min(2.0f, span.y * 0.3f));
            // The remainders 0 to 2 become -1, 0 or 1 on each axis, which gives nine places. The
            // cast to int comes before the subtraction, since an unsigned 0 - 1 would wrap to a
            // huge number.
            float dx = float(int(variant % 3u) - 1) * span.x * 0.2f, dz = float(int(variant / 3u % 3u) - 1) * span.y * 0.2f;
            AppendMesh(*roofs, *shapes::Box(size, hut), glm::translate(Mat4(1), top + Vec3(dx, size.y * 0.5f, dz)));
        }
    }

    // Windows, shutters and doors of a house, added to the level's one facade mesh.
    void Facade(const Vec3& centre, const Vec3& size, unsigned variant) {
        // The palette is read at the first house and reused for the rest. Shutters keep their
        // whole colour list, so BuildFacadeMesh can choose one per house from the variant; the
        // other parts have one colour for the level.
        if (!facadeStyleRead) {
            facadeStyleRead = true;
            facade.glass = palette.Find("window").Pick(0).color;
            facade.frame = palette.Find("frame").Pick(0).color;
            facade.door = palette.Find("door").Pick(0).color;
            facade.shutters = palette.Find("shutter").colors;
        }
        // The facade is built round the origin, so moving it by the wall block's centre fits it to
        // the block.
        AppendMesh(*facades, *BuildFacadeMesh(size, facade, variant), glm::translate(Mat4(1), centre));
    }

    // The merged decoration as one renderer (nothing when there is none).
    void Decoration(SceneObject* parent, const char* name, const std::shared_ptr<Mesh>& mesh, Material material) {
        // An empty mesh leaves no object in the scene, as when no house has a roof.
        if (mesh->indices.empty()) return;
        mesh->MarkChanged();
        SceneObject* o = world.CreateObject(name, parent);
        auto* r = o->AddComponent<MeshRenderer>();
        // The material came in by value, so these changes leave the palette's entry as it was.
        // White keeps the renderer from tinting the vertex colours.
        material.color = Color(1, 1, 1, 1); // the colours are baked per house
        material.vertexColors = true;
        r->material = material;
        r->SetMesh(mesh);
    }

    void Walls(SceneObject* root) {
        SceneObject* group = Group(root, "Walls");
        int n = 0;
        for (const CellRect& r : MergedCellsOf(CellKind::Wall)) {
            const auto [d, c, s, h] = StandingOn(r);
            // Hashed from the rectangle's first cell and shared by wall, roof and facade, so a
            // house looks the same each time the map is built. Changing the outline of a rectangle
            // can change its look.
            unsigned variant = Mix(r.col, r.row);
            std::string name = "Wall_" + std::to_string(n++);
            Solid(group, name, c, {s.x, h, s.y}, palette.Find(d.material), variant);
            if (d.roof) Roof(Vec3(c.x, h, c.z), s, variant);
            if (d.flat) FlatRoof(Vec3(c.x, h, c.z), s, variant);
            // Walls with neither kind of roof, such as a plain boundary, get no windows or doors.
            if (d.roof || d.flat) Facade(c, {s.x, h, s.y}, variant);
        }
        // Has to follow the loop: by now the meshes hold the houses of the whole level.
        Decoration(group, "Roofs", roofs, palette.Find("roof").material);
        Decoration(group, "Facades", facades, Material{});
    }

    void Ramps(SceneObject* root) {
        // Stays null until the first ramp, so a map without ramps gets no empty group. Crates,
        // Props and Water do the same.
        SceneObject* group = nullptr;
        int n = 0;
        for (const CellRect& r : MergedCellsOf(CellKind::Ramp)) {
            if (!group) group = Group(root, "Ramps");
            const auto [d, c, s, h] = StandingOn(r);
            // The direction's number times a quarter turn, so the order of the values in RampDir
            // decides which way a ramp climbs.
            float yaw = float(int(d.ramp)) * 90.f;
            bool alongX = d.ramp == RampDir::East || d.ramp == RampDir::West;
            // The size is in the ramp's own frame, before the turn. For an east or west ramp over
            // 6 by 2 m it is 2 wide and 6 long, and the quarter turn brings it back to 6 by 2.
            Vec3 size = alongX ? Vec3(s.y, h, s.x) : Vec3(s.x, h, s.y);
            SceneObject* o = world.CreateObject("Ramp_" + std::to_string(n++), group);
            o->SetTag(kTerrainTag);
            o->SetLayer(kTerrainLayer);
            o->transform().SetLocalPosition(c);
            o->transform().SetLocalRotation(Euler(0, yaw, 0));
            // A box cannot slope, so the collider is a mesh, built from the same size as the drawn
            // wedge.
            o->AddComponent<MeshCollider>()->SetMesh(RampMesh(size));
            Draw(o, MeshShape::Wedge, size, palette.Find(d.material), Mix(r.col, r.row));
            // Counted by hand, as a ramp does not go through Solid.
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
                // Keeps a crate inside its cell on fine grids: 1.1 m for 2 m cells, but 0.9 m for
                // 1 m cells.
                float size = std::min(kCrateSize, map.cell * 0.9f);
                float y = 0;
                // For a crate key the height is the number of crates in the stack, not a length in
                // map units.
                for (int k = 0; k < d->height; ++k) {
                    float s = k == 0 ? size : size * 0.85f;
                    // Four bits of the hash per crate give 0 to 15, then -7 to 8, so a turn
                    // between -17.5 and 20 degrees. Crates of one stack read different bits and so
                    // can turn differently.
                    float yaw = float(int(h >> (k * 4) & 15u) - 7) * 2.5f;
                    Solid(group, "Crate_" + std::to_string(n++), base + Vec3(0, y + s * 0.5f, 0), Vec3(s), e, h + unsigned(k),
                          yaw);
                    // The next crate starts on top of this one: with 1.1 m at the bottom, the
                    // second is 0.935 m high and centred at 1.5675 m.
                    y += s;
                }
            }
    }

    // A collider without a renderer (its look is in the kind's merged mesh).
    SceneObject* Blocker(SceneObject* parent, std::string name, const Vec3& centre, const Vec3& size) {
        SceneObject* o = world.CreateObject(std::move(name), parent);
        o->SetTag(kTerrainTag);
        o->SetLayer(kTerrainLayer);
        o->transform().SetLocalPosition(centre);
        o->AddComponent<BoxCollider>()->size = size;
        // Props count as solid pieces although they draw nothing themselves.
        ++boxes;
        return o;
    }

    // Trees, pillars and log piles: a box collider each, one mesh per kind for the level.
    void Props(SceneObject* root) {
        SceneObject* group = nullptr;
        // Creates the group at the first prop and returns the same one after that.
        auto props = [&] { return group ? group : (group = Group(root, "Props")); };
        std::shared_ptr<Mesh> trees = std::make_shared<Mesh>(), pillars = std::make_shared<Mesh>(),
                              logs = std::make_shared<Mesh>();
        // The first key met of each kind supplies the material of that kind's merged mesh. Later
        // keys add their own colours through the vertices, but not their own material.
        const CellDef *treeKey = nullptr, *pillarKey = nullptr, *logKey = nullptr;
        int nt = 0, np = 0, nl = 0;
        for (int row = 0; row < map.depth(); ++row)
            for (int col = 0; col < map.width(); ++col) {
                const CellDef* d = map.Key(map.At(col, row));
                Vec3 base = map.CellCentre(col, row);
                unsigned h = Mix(col, row);
                if (d->kind == CellKind::Tree) {
                    if (!treeKey) treeKey = d;
                    float height = float(d->height) * map.unit;
                    Color leaves = palette.Find(d->material).Pick(h).color;
                    Color trunk = palette.Find("trunk").Pick(h >> 3).color;
                    // A little off the cell centre, so rows of trees do not look planted by a machine.
                    Vec3 at = base + Vec3(float(int(h >> 16 & 7u) - 3) * 0.06f * map.cell, 0,
                                          float(int(h >> 20 & 7u) - 3) * 0.06f * map.cell);
                    // Shape, colours and offset come from the one hash of the cell, so a tree
                    // keeps its look between runs. The offset runs from -0.18 to 0.24 of a cell on
                    // each axis.
                    AppendMesh(*trees, *TreeMesh(d->tree, height, trunk, leaves, h), glm::translate(Mat4(1), at));
                    // Uses the shifted position too, so the collider stays with the trunk. The
                    // mesh is placed at ground level, while a box is placed by its centre, hence
                    // the half height.
                    Blocker(props(), "Tree_" + std::to_string(nt++), at + Vec3(0, height * 0.5f, 0),
                            {kTrunkWidth, height, kTrunkWidth});
                } else if (d->kind == CellKind::Pillar) {
                    if (!pillarKey) pillarKey = d;
                    float height = float(d->height) * map.unit, width = map.cell * 0.55f;
                    AppendMesh(*pillars, *PillarMesh(height, width, palette.Find(d->material).Pick(h).color, h),
                               glm::translate(Mat4(1), base));
                    Blocker(props(), "Pillar_" + std::to_string(np++), base + Vec3(0, height * 0.5f, 0),
                            {width, height, width});
                } else if (d->kind == CellKind::Log) {
                    // A run of the same log key along its axis is one long pile; start at its first cell.
                    bool alongX = d->ramp == RampDir::East;
                    int pc = alongX ? col - 1 : col, pr = alongX ? row : row - 1;
                    // A cell whose predecessor carries the same symbol was covered when the run's
                    // first cell was met. The bounds are tested first, so At is not asked for
                    // column or row -1.
                    if (pc >= 0 && pr >= 0 && map.At(pc, pr) == d->symbol) continue;
                    int cells = 1;
                    while (alongX ? col + cells < map.width() && map.At(col + cells, row) == d->symbol
                                  : row + cells < map.depth() && map.At(col, row + cells) == d->symbol)
                        ++cells;
                    if (!logKey) logKey = d;
                    Vec3 end = alongX ? map.CellCentre(col + cells - 1, row) : map.CellCentre(col, row + cells - 1);
                    Vec3 centre = (base + end) * 0.5f;
                    // Three cells of 2 m give 5.7 m: the pile stops 0.15 m short of the run's
                    // border at each end.
                    float length = float(cells) * map.cell - 0.3f;
                    float pileH = LogPileHeight(d->height, kLogRadius);
                    // A single layer is one log wide, 0.84 m; higher piles are two logs wide at
                    // the foot, 1.68 m.
                    float pileW = d->height == 1 ? 2 * kLogRadius : 4 * kLogRadius;
                    const PaletteEntry& e = palette.Find(d->material);
                    // The pile is modelled along x, so one along z is turned a quarter about the
                    // vertical before it is moved.
                    Mat4 place = glm::translate(Mat4(1), centre) *
                                 (alongX ? Mat4(1) : glm::rotate(Mat4(1), glm::radians(90.0f), Vec3(0, 1, 0)));
                    // The palette may leave out the colour of the cut ends; a fixed one steps in
                    // then.
                    Color cut = palette.Has("logend") ? palette.Find("logend").Pick(0).color : Color(0.85f, 0.72f, 0.5f, 1);
                    AppendMesh(*logs, *LogPileMesh(length, d->height, kLogRadius, e.Pick(h).color, cut), place);
                    // The collider's object is not rotated, so for a pile along z its width and
                    // length change places here instead.
                    Vec3 size = alongX ? Vec3(length, pileH, pileW) : Vec3(pileW, pileH, length);
                    Blocker(props(), "Log_" + std::to_string(nl++), centre + Vec3(0, pileH * 0.5f, 0), size);
                }
            }
        // A key that is set means a blocker of that kind was made, and making it created the
        // group, so group is not null in these calls.
        if (treeKey) Decoration(group, "Trees", trees, palette.Find(treeKey->material).material);
        if (pillarKey) Decoration(group, "Pillars", pillars, palette.Find(pillarKey->material).material);
        if (logKey) Decoration(group, "Logs", logs, palette.Find(logKey->material).material);
    }

    // Water: a bed sunk below the ground, a surface a little under the banks, and a loss zone
    // filling the water up to just under the banks.
    void Water(SceneObject* root) {
        SceneObject* group = nullptr;
        auto surface = std::make_shared<Mesh>();
        int n = 0;
        for (const CellRect& r : MergedCellsOf(CellKind::Water)) {
            if (!group) {
                group = Group(root, "Water");
                // Done once per build and before the first zone exists. A map without water leaves
                // the collision matrix as it is.
                SetupLossZoneLayer(map.lossLayer);
            }
            const CellDef& d = map.keys[size_t(r.label)];
            Vec3 c;
            Vec2 s;
            RectPlacement(r, c, s);
            float depth = float(d.height) * map.unit;
            std::string index = std::to_string(n++);
            // The bed's upper face lies at the water's depth: for 1.4 m it is centred at -1.7 and
            // spans -2.0 to -1.4.
            Solid(group, "Bed_" + index, c - Vec3(0, depth + kFloorThickness * 0.5f, 0), {s.x, kFloorThickness, s.y},
                  palette.Find(d.material), 0);
            MeshStyle look;
            look.color = palette.Find("water").Pick(unsigned(n)).color;
            AppendMesh(*surface, *shapes::Plane(s, look), glm::translate(Mat4(1), c - Vec3(0, kWaterDrop, 0)));

            // In water 2 m deep the zone spans -2 to -0.5: centre -1.25, height 1.5. In water 0.6
            // m deep half the depth is the smaller value, so the top is -0.3 and the box keeps a
            // positive height.
            float top = -std::min(kZoneClear, depth * 0.5f);
            SceneObject* zone = world.CreateObject("LossZone_" + index, group);
            zone->SetTag(kLossZoneTag);
            zone->SetLayer(kLossZoneLayer);
            zone->transform().SetLocalPosition({c.x, (top - depth) * 0.5f, c.z});
            auto* box = zone->AddComponent<BoxCollider>();
            box->size = {s.x, top + depth, s.y};
            // A trigger reports contact without holding things up, so what falls in still sinks to
            // the bed.
            box->isTrigger = true;
            // Comes last, so the game's component finds the zone with its tag, layer, place and
            // collider set.
            AttachLossComponent(*zone, map.lossComponent);
        }
        if (group) Decoration(group, "Surface", surface, palette.Find("water").material);
    }

    void Markers(SceneObject* root) {
        // One row per kind of marker that is collected under a group: the names and tags to use,
        // then the group object and the number of items made so far. A null groupTag leaves the
        // group untagged.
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
            {CellKind::Patrol, "PatrolPoints", nullptr, "PatrolPoint", "PatrolPoint"},
        };
        for (int row = 0; row < map.depth(); ++row)
            for (int col = 0; col < map.width(); ++col) {
                CellKind k = map.Key(map.At(col, row))->kind;
                Vec3 p = map.CellCentre(col, row);
                // Starts sit directly under the root and use one word as both name and tag.
                // BuildLevelFromSettings finds the player's start by the name "PlayerStart", so
                // the two must agree.
                if (k == CellKind::Start || k == CellKind::Boss) {
                    const char* name = k == CellKind::Start ? "PlayerStart" : "BossStart";
                    SceneObject* s = world.CreateObject(name, root);
                    s->SetTag(name);
                    s->transform().SetLocalPosition(p);
                    continue;
                }
                for (Set& set : sets) {
                    if (set.kind != k) continue;
                    // The group appears with its first marker, so kinds the map does not use leave
                    // nothing behind.
                    if (!set.object) {
                        set.object = world.CreateObject(set.group, root);
                        if (set.groupTag) set.object->SetTag(set.groupTag);
                    }
                    // Numbers count from 0 per kind, row by row and left to right within the
                    // grid's columns: SpawnNode0, SpawnNode1 and so on. Adding a marker earlier in
                    // the map shifts the later names.
                    SceneObject* m = world.CreateObject(set.item + std::to_string(set.count++), set.object);
                    m->SetTag(set.itemTag);
                    m->transform().SetLocalPosition(p);
                }
            }
    }
};

} // namespace

SceneObject* MapBuilder::Build(World& world, const MapLayout& map, const MapPalette& palette) {
    // Must be matched by EndBatch below; there is no early return between the two, and a new one
    // would have to close the batch.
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
    ctx.Props(root);
    ctx.Water(root);
    ctx.Markers(root);
    // The count is complete once the passes above have run. BuildLevelFromSettings reads it from
    // this component for its log line.
    info->boxes = ctx.boxes;
    world.EndBatch();
    return root;
}

} // namespace ps
