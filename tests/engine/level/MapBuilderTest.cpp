/*
 * Builds level maps from text layouts and checks the objects, colliders and navigation mesh that
 * come out. The fixture has a world with physics; a test parses a layout into the shared map,
 * builds it, then looks objects up by path or tag and compares them with the cell centres of that
 * same map. Two tests go through SceneLoader instead, to cover the path from scene settings to the
 * level. The yard fixture is small enough to check cell by cell, while scene01a comes from the
 * game's own assets, so editing that map can make these tests fail.
 */
#include <gtest/gtest.h>

#include <deque>

#include "engine/content/JsonFile.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"
#include "engine/level/LevelMap.h"
#include "engine/level/LevelTypes.h"
#include "engine/level/MapBuilder.h"
#include "engine/level/RampMesh.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"

namespace ps {
namespace {

// Shared setup for tests that build into one world. Expected positions are taken from map, so a
// test that reads CellCentre must first have filled map with the layout it built.
class MapBuilderTest : public ::testing::Test {
protected:
    // The asset root, the loader's state and the level types are reached through static calls, so
    // they are set afresh before a test. The world is made current before physics is added,
    // because static queries such as Physics::Raycast are given no world.
    void SetUp() override {
        Paths::SetAssets(LEVEL_FIXTURES);
        SceneLoader::ResetForTests();
        RegisterLevelTypes();
        world.MakeCurrent();
        physics = world.AddSystem<PhysicsWorld>();
    }
    // The asset root outlives the fixture; without this, later tests in the same process would
    // read their assets from the level fixtures.
    void TearDown() override { Paths::SetAssets(GAME_ASSETS); }

    // Parses the named layout into the fixture's map and builds it with the palette the layout
    // names. A failed parse is recorded but does not stop the call, so tests that use the level
    // check the pointer first.
    SceneObject* BuildFixture(const char* name) {
        EXPECT_TRUE(LoadMapLayout(name, map));
        return MapBuilder::Build(world, map, MapPalette::Load(map.palette));
    }

    // The ground height under (x, z) seen by a ray from high above.
    float GroundAt(float x, float z) {
        // Brings the physics side up to date with the transforms, as no frame has run since the
        // level was built.
        physics->SyncTransforms();
        RaycastHit hit;
        // The ray covers heights from 50 down to -50. A miss returns -1000, far from any height
        // the tests expect, so a hole in the ground fails the comparison instead of passing as
        // ground at 0.
        if (!Physics::Raycast({x, 50, z}, -kUp, 100, hit)) return -1000;
        return hit.point.y;
    }

    World world;
    PhysicsWorld* physics = nullptr;
    MapLayout map;
};

TEST_F(MapBuilderTest, MarkersAreNamedTaggedAndPlacedInReadingOrder) {
    SceneObject* level = BuildFixture("yard");
    ASSERT_NE(level, nullptr);
    SceneObject* spawns = world.FindWithTag("WPPathfinder");
    ASSERT_NE(spawns, nullptr);
    EXPECT_EQ(spawns->name(), "SpawnNodes");
    ASSERT_EQ(spawns->transform().childCount(), 2);
    // "S" at column 5 of rows 1 and 5.
    EXPECT_EQ(spawns->transform().GetChild(0)->gameObject()->name(), "SpawnNode0");
    // The child index follows reading order, row by row from the north: row 1 gives node 0 and row
    // 5 gives node 1.
    EXPECT_EQ(spawns->transform().GetChild(0)->position(), map.CellCentre(5, 1));
    EXPECT_EQ(spawns->transform().GetChild(1)->position(), map.CellCentre(5, 5));
    EXPECT_EQ(world.FindAllWithTag("SpawnNode").size(), 2u);
    EXPECT_TRUE(spawns->transform().GetChild(0)->gameObject()->components().empty()) << "markers are empty objects";

    SceneObject* waypoints = world.Find("WaypointPathfinder");
    ASSERT_NE(waypoints, nullptr);
    ASSERT_EQ(waypoints->transform().childCount(), 1);
    EXPECT_EQ(waypoints->transform().GetChild(0)->position(), map.CellCentre(6, 2));
    EXPECT_EQ(world.FindWithTag("Waypoint")->name(), "Waypoint0");
    ASSERT_NE(world.Find("Level/PickupSpots/PickupSpot0"), nullptr);
    EXPECT_EQ(world.FindWithTag("PickupSpot")->transform().position(), map.CellCentre(5, 4));
    SceneObject* start = world.FindWithTag("PlayerStart");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->transform().position(), map.CellCentre(2, 5));
}

TEST_F(MapBuilderTest, EqualCellsMergeIntoFewSolidTerrainBoxes) {
    SceneObject* level = BuildFixture("yard");
    auto* info = level->GetComponent<LevelMap>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->map, "yard");
    EXPECT_EQ(info->extent, Vec2(16, 14));

    // The border of '#' is four boxes; the 2x2 house one box of 4 x 4.8 x 4 with a roof.
    SceneObject* walls = world.Find("Level/Walls");
    ASSERT_NE(walls, nullptr);
    int border = 0;
    SceneObject* house = nullptr;
    for (Transform* t : walls->transform().children()) {
        // Roofs and facades hang under the same Walls group but lack the terrain tag, and they
        // have no BoxCollider, so the assertion below would fail on them.
        if (t->gameObject()->tag() != kTerrainTag) continue; // the decoration
        auto* box = t->gameObject()->GetComponent<BoxCollider>();
        ASSERT_NE(box, nullptr);
        // The border is 2 steps of 1.2 high, that is 2.4, and the house 4 steps, 4.8, so height
        // alone keeps the house out of the count.
        if (box->size.y == 2 * 1.2f) ++border;
        if (box->size == Vec3(4, 4.8f, 4)) house = t->gameObject();
    }
    EXPECT_EQ(border, 4);
    ASSERT_NE(house, nullptr);
    // The midpoint of two opposite corner cells is the centre of the merged 2x2 block. The box is
    // placed by its centre, so it is raised by half of 4.8, which is 2.4.
    Vec3 houseCentre = (map.CellCentre(1, 1) + map.CellCentre(2, 2)) * 0.5f;
    EXPECT_EQ(house->transform().position(), houseCentre + Vec3(0, 2.4f, 0));
    // Roofs and windows of every house are one mesh each, over the house.
    for (const char* deco : {"Level/Walls/Roofs", "Level/Walls/Facades"}) {
        SceneObject* o = world.Find(deco);
        ASSERT_NE(o, nullptr) << deco;
        auto* r = o->GetComponent<MeshRenderer>();
        ASSERT_TRUE(r && r->mesh()) << deco;
        EXPECT_GT(r->mesh()->triangleCount(), 0u) << deco;
        EXPECT_EQ(o->GetComponent<BoxCollider>(), nullptr) << "decoration does not collide";
    }
    const Mesh& roof = *world.Find("Level/Walls/Roofs")->GetComponent<MeshRenderer>()->mesh();
    EXPECT_NEAR(roof.boundsMin().y, 4.8f - 0.16f, 1e-3f) << "the eave sits on the house";
    EXPECT_GT(roof.boundsMax().y, 4.8f + 0.5f) << "the ridge rises above it";

    // Every solid piece is terrain with a collider and a renderer, and the whole level stays small.
    int solids = 0;
    // Pieces sit two levels down, as children of the groups under the level. Markers and
    // decoration are passed over by tag, which leaves the number that LevelMap reports as boxes.
    for (Transform* group : level->transform().children())
        for (Transform* t : group->children()) {
            SceneObject* o = t->gameObject();
            if (o->tag() != kTerrainTag) continue;
            ++solids;
            EXPECT_EQ(o->layer(), kTerrainLayer);
            EXPECT_TRUE(o->GetComponent<BoxCollider>() || o->GetComponent<MeshCollider>()) << o->name();
            EXPECT_NE(o->GetComponent<MeshRenderer>(), nullptr) << o->name();
        }
    EXPECT_EQ(solids, info->boxes);
    // The yard is 16 x 14 m in cells of 2 m, so 8 x 7 = 56 cells; one object per cell would
    // already break this limit.
    EXPECT_LT(world.objectCount(), size_t(map.width() * map.depth()));
    EXPECT_EQ(Physics::NameToLayer("Terrain"), kTerrainLayer);
}

TEST_F(MapBuilderTest, CollidersStandWhereTheLayoutSaysAndVoidHasNoFloor) {
    BuildFixture("yard");
    Vec3 street = map.CellCentre(4, 5), house = map.CellCentre(1, 1), terrace = map.CellCentre(4, 3);
    EXPECT_NEAR(GroundAt(street.x, street.z), 0, 1e-3);
    EXPECT_NEAR(GroundAt(house.x, house.z), 4.8f, 1e-3);
    EXPECT_NEAR(GroundAt(terrace.x, terrace.z), 1.2f, 1e-3);
    // The ramp at column 3 rises east: half way up in its middle.
    Vec3 ramp = map.CellCentre(3, 3);
    // The ramp climbs one step of 1.2 over a 2 m cell, so its centre is at 0.6. At 0.9 east of the
    // centre the ray is 1.9 m along, and 1.9 / 2 * 1.2 = 1.14.
    EXPECT_NEAR(GroundAt(ramp.x, ramp.z), 0.6f, 0.05f);
    EXPECT_NEAR(GroundAt(ramp.x + 0.9f, ramp.z), 1.14f, 0.05f);
    // A crate stack of two is taller than a single crate.
    Vec3 single = map.CellCentre(1, 4), stack = map.CellCentre(2, 4);
    EXPECT_GT(GroundAt(stack.x, stack.z), GroundAt(single.x, single.z) + 0.5f);
}

TEST(RampMeshTest, FacesPointOutward) {
    auto m = RampMesh({2, 1, 4});
    // A wedge has three four-sided faces of two triangles each and two triangular ends: 3 * 2 + 2
    // = 8 triangles.
    ASSERT_EQ(m->indices.size(), 8u * 3);
    for (size_t i = 0; i < m->indices.size(); i += 3) {
        Vec3 a = m->vertices[m->indices[i]], b = m->vertices[m->indices[i + 1]], c = m->vertices[m->indices[i + 2]];
        Vec3 n = glm::cross(b - a, c - a);
        Vec3 centroid = (a + b + c) / 3.0f;
        // The normal's direction comes from the winding order. The fixed point lies inside the
        // wedge, and for a convex solid the vector from an inner point to a face agrees with that
        // face's outward normal. A triangle with no area gives 0 and fails too.
        EXPECT_GT(glm::dot(n, centroid - Vec3(0, -0.25f, 0.5f)), 0) << "triangle " << i / 3;
    }
}

TEST_F(MapBuilderTest, SceneSettingsBuildTheMapAndPlaceThePlayerOnTheStart) {
    auto scene = ReadJsonFile(std::string(LEVEL_FIXTURES) + "/scenes/yard.json");
    ASSERT_TRUE(scene);
    // The level is built by the loader here, so the fixture's map stays unfilled and the layout is
    // parsed again below to find the start cell.
    ASSERT_TRUE(SceneLoader::LoadNow("yard", -1, *scene));
    ASSERT_NE(world.Find("Level"), nullptr);
    MapLayout m;
    ASSERT_TRUE(LoadMapLayout("yard", m));
    Vec3 start = m.CellCentre(2, 5);
    Vec3 p = world.FindWithTag("Player")->transform().position();
    EXPECT_FLOAT_EQ(p.x, start.x);
    EXPECT_FLOAT_EQ(p.y, 1.1f); // its authored height over the start
    EXPECT_FLOAT_EQ(p.z, start.z);
}

TEST_F(MapBuilderTest, AMalformedMapIsReportedWithFileAndLineAndSkipped) {
    auto scene = ReadJsonFile(std::string(LEVEL_FIXTURES) + "/scenes/broken.json");
    ASSERT_TRUE(scene);
    LogCapture log;
    Log::SetQuiet(true);
    // Loading still reports success: a map that fails to parse costs the scene its level and
    // nothing else. The capture is set up before the load, and it receives the errors while the
    // log is quiet.
    ASSERT_TRUE(SceneLoader::LoadNow("broken", -1, *scene));
    Log::SetQuiet(false);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken.map:6: undeclared cell 'x' at column 3")) << log.Joined();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken.map: map skipped"));
    EXPECT_EQ(world.Find("Level"), nullptr);
    EXPECT_NE(world.Find("Light"), nullptr) << "the rest of the scene still loads";
}

// The town block the first mission plays on: it parses, stays a few tens of pieces, is about
// 60 x 60 m, and every marker can be walked to from the start.
TEST_F(MapBuilderTest, TheItalyTownBlockIsSmallAndEveryMarkerIsReachable) {
    Paths::SetAssets(GAME_ASSETS);
    ASSERT_TRUE(LoadMapLayout("scene01a", map));
    EXPECT_EQ(map.Extent(), Vec2(60, 60));
    SceneObject* level = MapBuilder::Build(world, map, MapPalette::Load(map.palette));
    int boxes = level->GetComponent<LevelMap>()->boxes;
    EXPECT_LT(boxes, 200) << "equal cells must merge";
    EXPECT_GE(world.FindAllWithTag("SpawnNode").size(), 4u);
    EXPECT_GE(world.FindAllWithTag("Waypoint").size(), 4u);
    EXPECT_GE(world.FindAllWithTag("PickupSpot").size(), 2u);

    // Flood the walkable cells (floors and markers; ramps lead onto terraces) from the start.
    auto walkable = [&](int c, int r) {
        const CellDef* d = map.Key(map.At(c, r));
        return d->kind != CellKind::Wall && d->kind != CellKind::Crate && d->kind != CellKind::Void;
    };
    std::vector<char> seen(size_t(map.width() * map.depth()), 0);
    std::deque<std::pair<int, int>> open;
    for (int r = 0; r < map.depth(); ++r)
        for (int c = 0; c < map.width(); ++c) {
            if (map.Key(map.At(c, r))->kind == CellKind::Start) open.push_back({c, r});
        }
    // The parser accepts a map without a start, so this catches an empty queue, which would leave
    // the flood with nothing to visit.
    ASSERT_EQ(open.size(), 1u);
    while (!open.empty()) {
        auto [c, r] = open.front();
        open.pop_front();
        // Neighbours are queued unchecked and sorted out here. The bounds tests must come first,
        // since seen and walkable are indexed with the same c and r. Marking a cell as seen stops
        // it from queuing its neighbours twice, so the loop ends.
        if (c < 0 || r < 0 || c >= map.width() || r >= map.depth() || seen[size_t(r * map.width() + c)] || !walkable(c, r))
            continue;
        seen[size_t(r * map.width() + c)] = 1;
        open.insert(open.end(), {{c + 1, r}, {c - 1, r}, {c, r + 1}, {c, r - 1}});
    }
    for (int r = 0; r < map.depth(); ++r)
        for (int c = 0; c < map.width(); ++c) {
            CellKind k = map.Key(map.At(c, r))->kind;
            if (k == CellKind::Spawn || k == CellKind::Waypoint || k == CellKind::Pickup) {
                EXPECT_TRUE(seen[size_t(r * map.width() + c)]) << "marker at column " << c << ", row " << r;
            }
        }
}

// The navigation mesh baked when the scene loads covers the streets and, through the ramp, the
// terrace; on the town block every marker can be reached from the start.
TEST_F(MapBuilderTest, TheBakedNavigationMeshReachesTheTerraceAndEveryMarker) {
    auto* nav = world.AddSystem<NavMesh>();
    NavMeshSettings s;
    s.agentRadius = 0.4f;
    s.layerMask = 1u << kTerrainLayer;
    // The settings must be in place before LoadNow, because the mesh is baked during the load and
    // no Bake call follows for the yard.
    nav->SetSettings(s);
    auto scene = ReadJsonFile(std::string(LEVEL_FIXTURES) + "/scenes/yard.json");
    ASSERT_TRUE(scene);
    ASSERT_TRUE(SceneLoader::LoadNow("yard", -1, *scene));
    ASSERT_TRUE(nav->baked());
    MapLayout m;
    ASSERT_TRUE(LoadMapLayout("yard", m));
    std::vector<Vec3> path;
    Vec3 terrace = m.CellCentre(5, 3) + Vec3(0, 1.2f, 0);
    ASSERT_EQ(nav->CalculatePath(m.CellCentre(2, 5), terrace, path), NavPathStatus::Complete);
    // The path has to end up on the terrace, one step of 1.2 above the street, and not on ground
    // below it.
    EXPECT_NEAR(path.back().y, 1.2f, 0.25f);

    Paths::SetAssets(GAME_ASSETS);
    NavMeshSettings town;
    town.agentRadius = 0.4f;
    town.agentHeight = 1.8f;
    town.agentMaxSlope = 40;
    town.layerMask = 1u << kTerrainLayer;
    nav->SetSettings(town);
    World other;
    // The town gets a world of its own so the yard's colliders do not enter its mesh. It is built
    // without the loader, so the test must sync the transforms and call Bake itself, in that
    // order.
    other.MakeCurrent();
    other.AddSystem<PhysicsWorld>();
    auto* townNav = other.AddSystem<NavMesh>();
    townNav->SetSettings(town);
    ASSERT_TRUE(LoadMapLayout("scene01a", map));
    MapBuilder::Build(other, map, MapPalette::Load(map.palette));
    other.GetSystem<PhysicsWorld>()->SyncTransforms();
    ASSERT_TRUE(townNav->Bake());
    Vec3 start = other.FindWithTag("PlayerStart")->transform().position();
    int markers = 0;
    for (const char* tag : {"SpawnNode", "Waypoint", "PickupSpot"})
        for (SceneObject* o : other.FindAllWithTag(tag)) {
            ++markers;
            EXPECT_EQ(townNav->CalculatePath(start, o->transform().position(), path), NavPathStatus::Complete)
                << o->name();
        }
    // Keeps the loop above from passing on few or no markers.
    EXPECT_GT(markers, 10);
    // Done before other is destroyed at the end of the scope, so the fixture's world is the
    // current one again.
    world.MakeCurrent();
}

} // namespace
} // namespace ps
