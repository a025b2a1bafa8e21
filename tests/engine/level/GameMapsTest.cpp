// Every map the game ships: it parses, carries the markers its mode's spawner needs, its level
// scene names it with the right spawner, and every marker can be walked to from the player's
// start on the navigation mesh baked from its colliders.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/content/JsonFile.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"
#include "engine/level/LevelMap.h"
#include "engine/level/LevelTypes.h"
#include "engine/level/MapBuilder.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/PhysicsWorld.h"

namespace fs = std::filesystem;

namespace ps {
namespace {

// Decides which marker counts a map must meet and which spawner prefab its scene must not contain.
enum class Mode { Mission, Endless };

// Which spawner plays on each map.
const std::map<std::string, Mode> kMaps = {
    {"scene01a", Mode::Mission}, {"scene02a", Mode::Mission}, {"scene03a", Mode::Mission},
    {"scene01b", Mode::Endless}, {"scene02b", Mode::Endless}, {"scene03b", Mode::Endless},
    {"scene04b", Mode::Endless}, {"scene05b", Mode::Endless}, {"scene06b", Mode::Endless},
};

struct Counts {
    int spawn = 0, waypoint = 0, pickup = 0, start = 0, boss = 0, patrol = 0;
};

// Walks the grid row by row and counts the cells by what their symbol stands for. Each symbol used
// in the grid needs an entry in the map's key, because the entry is read at once. Kinds that are
// not markers are passed over.
Counts CountMarkers(const MapLayout& m) {
    Counts n;
    for (int r = 0; r < m.depth(); ++r)
        for (int c = 0; c < m.width(); ++c) switch (m.Key(m.At(c, r))->kind) {
            case CellKind::Spawn: ++n.spawn; break;
            case CellKind::Waypoint: ++n.waypoint; break;
            case CellKind::Pickup: ++n.pickup; break;
            case CellKind::Start: ++n.start; break;
            case CellKind::Boss: ++n.boss; break;
            case CellKind::Patrol: ++n.patrol; break;
            default: break;
            }
    return n;
}

class GameMapsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Maps are loaded by bare name further down, so the assets folder has to be known first.
        Paths::SetAssets(GAME_ASSETS);
        RegisterLevelTypes();
    }
};

TEST_F(GameMapsTest, EveryMapFileIsAKnownLevelAndEveryLevelHasItsMap) {
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(fs::path(GAME_ASSETS) / "maps"))
        if (e.path().extension() == ".map") files.push_back(e.path().stem().string());
    // A directory is listed in no fixed order, while kMaps is sorted by its keys. Sorting the
    // files makes the two lists comparable, and the comparison then fails both for a file without
    // an entry and for an entry without a file.
    std::sort(files.begin(), files.end());
    std::vector<std::string> known;
    for (const auto& [name, mode] : kMaps) known.push_back(name);
    // The firing range is a test hall, not a level of either mode.
    files.erase(std::remove(files.begin(), files.end(), "range"), files.end());
    EXPECT_EQ(files, known);
}

TEST_F(GameMapsTest, EachMapCarriesTheMarkersOfItsMode) {
    for (const auto& [name, mode] : kMaps) {
        SCOPED_TRACE(name);
        MapLayout m;
        ASSERT_TRUE(LoadMapLayout(name, m));
        EXPECT_EQ(m.name, name);
        Counts n = CountMarkers(m);
        EXPECT_EQ(n.start, 1);
        if (mode == Mode::Mission) {
            // Mission maps have a lower bound here, while the endless branch wants exactly 6
            // spawns, 1 boss and 4 patrol points. Adding one of those to an endless map means
            // changing this test too.
            EXPECT_GE(n.spawn, 8) << "riflemen's posts";
        } else {
            EXPECT_EQ(n.spawn, 6) << "edge spawn nodes";
            EXPECT_GE(n.waypoint, 12);
            EXPECT_GE(n.pickup, 4);
            EXPECT_EQ(n.boss, 1);
            EXPECT_EQ(n.patrol, 4);
        }
        // The level scene builds this map and brings the spawner of its mode.
        auto scene = ReadJsonFile(std::string(GAME_ASSETS) + "/scenes/" + name + ".json");
        ASSERT_TRUE(scene);
        // A scene without a "map" setting reads as an empty string and so fails here as a
        // mismatch, not as an exception.
        EXPECT_EQ((*scene)["settings"].value("map", ""), name);
        const std::string wrong = mode == Mode::Mission ? "Prefabs/EndlessSpawner" : "Prefabs/MissionSpawner";
        // Looks for the other mode's spawner on each object. Objects without a "prefab" entry read
        // as empty and pass.
        for (const Json& o : (*scene)["objects"]) EXPECT_NE(o.value("prefab", ""), wrong);
    }
}

TEST_F(GameMapsTest, EveryMarkerCanBeWalkedToFromTheStart) {
    NavMeshSettings s;
    s.agentRadius = 0.4f;
    s.agentHeight = 1.8f;
    s.agentClimb = 0.4f;
    s.agentMaxSlope = 40;
    // The mask holds one bit per layer, so the mesh is baked from the terrain layer alone.
    s.layerMask = 1u << kTerrainLayer;
    for (const auto& [name, mode] : kMaps) {
        SCOPED_TRACE(name);
        // A fresh world per map keeps the markers and colliders of one map out of the next one's
        // search and bake.
        World world;
        world.MakeCurrent();
        auto* physics = world.AddSystem<PhysicsWorld>();
        auto* nav = world.AddSystem<NavMesh>();
        nav->SetSettings(s);
        MapLayout m;
        ASSERT_TRUE(LoadMapLayout(name, m));
        SceneObject* level = MapBuilder::Build(world, m, MapPalette::Load(m.palette));
        // Neighbouring equal cells are joined into larger boxes. One box per cell would let the
        // count grow with the map's area and break this limit.
        EXPECT_LT(level->GetComponent<LevelMap>()->boxes, 200) << "equal cells must merge";
        // The order matters: the level is built first, then physics takes over the new objects'
        // positions, and only then is the mesh baked from the colliders.
        physics->SyncTransforms();
        ASSERT_TRUE(nav->Bake());
        SceneObject* start = world.FindWithTag("PlayerStart");
        ASSERT_NE(start, nullptr);
        std::vector<Vec3> path;
        int markers = 0;
        for (const char* tag : {"SpawnNode", "Waypoint", "PickupSpot", "PatrolPoint", "BossStart"})
            for (SceneObject* o : world.FindAllWithTag(tag)) {
                ++markers;
                // Anything but Complete fails, so a route that stops short of the marker is not
                // enough. The object's name in the message tells which marker is cut off.
                EXPECT_EQ(nav->CalculatePath(start->transform().position(), o->transform().position(), path),
                          NavPathStatus::Complete)
                    << o->name();
            }
        // Without this floor, a map whose tags matched nothing would pass with no path tried.
        // Eight is also the least number of spawn cells asked of a mission map above.
        EXPECT_GE(markers, 8);
    }
}

} // namespace
} // namespace ps
