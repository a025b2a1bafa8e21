// The props, water and extra markers of the map builder: what each tiny map builds, the loss
// zones' layer (only the player's layer meets it), the component the map names for them, and
// the map's sky on the cameras.
#include <gtest/gtest.h>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"
#include "engine/level/LevelBuildStep.h"
#include "engine/level/LevelMap.h"
#include "engine/level/LevelTypes.h"
#include "engine/level/LossZone.h"
#include "engine/level/MapBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace ps {
namespace {

// Layer numbers used by these tests. SetUp gives them their names, and a map refers to the layer
// that meets its loss zones by name.
constexpr int kPlayer = 10, kEnemy = 14;

// Stands in for the game's loss: notes who fell in.
struct FellIn : Behaviour {
    static void Describe(TypeBuilder<FellIn>&) {}
    std::vector<std::string> who;
    // Adds a name per entry, so the list shows both who touched the zone and whether somebody
    // entered twice.
    void OnTriggerEnter(Collider* other) override { who.push_back(other->owner()->name()); }
};

// Fixture for maps written inline. Unlike the loader's tests it takes no scene file: Build parses
// a few lines and puts the result into the fixture's world.
class MapPropsTest : public ::testing::Test {
protected:
    // FellIn has to be registered before a build, because a map names its loss component as text.
    // Layer names and collision pairs belong to Physics as a whole, not to a world, so they are
    // put in a known state first.
    void SetUp() override {
        Paths::SetAssets(LEVEL_FIXTURES);
        RegisterLevelTypes();
        TypeRegistry::Instance().Register<FellIn>("FellIn");
        Physics::ResetLayerCollisions();
        Physics::SetLayerName(kPlayer, "Player");
        Physics::SetLayerName(kEnemy, "Enemy");
        world.MakeCurrent();
        physics = world.AddSystem<PhysicsWorld>();
    }
    // Undoes the changes that outlive the world, so that other tests in the process do not inherit
    // these layer names and collision pairs.
    void TearDown() override {
        Physics::ResetLayerCollisions();
        Physics::SetLayerName(kPlayer, "");
        Physics::SetLayerName(kEnemy, "");
        Paths::SetAssets(GAME_ASSETS);
    }

    // Puts three lines in front of the text, so a caller adds its own header lines, keys and
    // layout but must not declare '.' again, which the parser refuses. The map member is replaced
    // on each call, so CellCentre afterwards refers to the latest layout.
    SceneObject* Build(const std::string& text) {
        std::vector<MapError> errors;
        EXPECT_TRUE(ParseMapLayout("map tiny\npalette pond\nkey . floor grass\n" + text, "tiny.map", map, errors))
            << (errors.empty() ? "" : errors[0].message);
        return MapBuilder::Build(world, map, MapPalette::Load(map.palette));
    }

    // Makes a falling capsule 2 m high on the given layer, for tests that need something to enter
    // a trigger.
    SceneObject* Body(const char* name, int layer, const Vec3& at) {
        SceneObject* o = world.CreateObject(name);
        o->SetLayer(layer);
        o->transform().SetPosition(at);
        auto* c = o->AddComponent<CapsuleCollider>();
        c->radius = 0.4f;
        c->height = 2;
        o->AddComponent<RigidBody>();
        return o;
    }

    World world;
    PhysicsWorld* physics = nullptr;
    MapLayout map;
};

TEST_F(MapPropsTest, EachKindBuildsItsTaggedObjects) {
    // Set either tag or group: a row with a tag counts tagged objects, a row with a null tag
    // counts box colliders under the group. Numbering starts at 0, so the path of the last object
    // ends in count - 1, as PatrolPoint4 does for five points.
    struct Case {
        const char* name;
        const char* map;
        const char* tag;  // markers and zones: counted by tag
        const char* group; // props: colliders counted under this group
        size_t count;
        const char* path; // the last one's path under Level
    } cases[] = {
        {"boss start", "key ! boss\nlayout\n..\n.!\nend\n", "BossStart", nullptr, 1, "Level/BossStart"},
        {"patrol points in reading order", "key P patrol\nlayout\nP.P\n.P.\nPP.\nend\n", "PatrolPoint", nullptr, 5,
         "Level/PatrolPoints/PatrolPoint4"},
        {"trees", "key T tree round leaves 4\nkey Y tree pine leaves 6\nlayout\nT.Y\nend\n", nullptr, "Level/Props", 2,
         "Level/Props/Tree_1"},
        {"pillars", "key I pillar 3 stone\nlayout\nI.I\nend\n", nullptr, "Level/Props", 2, "Level/Props/Pillar_1"},
        // A run of log cells along the log's axis is one pile; across it, two.
        {"log runs", "key L log east bark 3\nkey N log north bark\nlayout\nLLL\nN..\nN..\nend\n", nullptr,
         "Level/Props", 2, "Level/Props/Log_1"},
        {"log runs across their axis", "key L log east bark\nlayout\nL.\nL.\nend\n", nullptr, "Level/Props", 2,
         "Level/Props/Log_1"},
        {"water: one zone per pool", "key ~ water 1 mud\nlayout\n~~.\n~~.\n...\n~..\nend\n", "LossZone", nullptr, 2,
         "Level/Water/LossZone_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world per case keeps the counts and the numbered names of one case out of the
        // next.
        World w;
        w.MakeCurrent();
        w.AddSystem<PhysicsWorld>();
        MapLayout m;
        std::vector<MapError> errors;
        ASSERT_TRUE(ParseMapLayout(std::string("palette pond\nkey . floor grass\n") + c.map, "t.map", m, errors))
            << errors[0].message;
        MapBuilder::Build(w, m, MapPalette::Load(m.palette));
        if (c.tag) {
            EXPECT_EQ(w.FindAllWithTag(c.tag).size(), c.count);
        } else {
            SceneObject* group = w.Find(c.group);
            ASSERT_NE(group, nullptr);
            size_t colliders = 0;
            // The comparison adds 1 for a child with a collider and 0 otherwise, so the meshes
            // that draw a whole kind, which have no collider, are not counted.
            for (Transform* t : group->transform().children()) colliders += t->gameObject()->GetComponent<BoxCollider>() != nullptr;
            EXPECT_EQ(colliders, c.count);
        }
        EXPECT_NE(w.Find(c.path), nullptr) << c.path;
    }
    // The last world of the loop was current and is gone by now, so the fixture's world has to be
    // made current before building again.
    world.MakeCurrent();

    // The patrol points are where the layout puts them; the boss start too.
    Build("key P patrol\nkey ! boss\nlayout\nP.!\n.P.\nend\n");
    auto points = world.Find("Level/PatrolPoints");
    ASSERT_NE(points, nullptr);
    ASSERT_EQ(points->transform().childCount(), 2);
    EXPECT_EQ(points->transform().GetChild(1)->position(), map.CellCentre(1, 1));
    EXPECT_EQ(world.FindWithTag("BossStart")->transform().position(), map.CellCentre(2, 0));
}

TEST_F(MapPropsTest, PropsAreSolidTerrainDrawnAsOneMeshPerKind) {
    SceneObject* level = Build(
        "key T tree round leaves 5\nkey I pillar 3 stone\nkey L log east bark 3\nlayout\nT.I.T\n.....\nLLL..\nend\n");
    int solids = 0;
    for (Transform* t : world.Find("Level/Props")->transform().children()) {
        SceneObject* o = t->gameObject();
        if (o->tag() != kTerrainTag) continue;
        ++solids;
        EXPECT_EQ(o->layer(), kTerrainLayer) << o->name();
        ASSERT_NE(o->GetComponent<BoxCollider>(), nullptr) << o->name();
        EXPECT_EQ(o->GetComponent<MeshRenderer>(), nullptr) << o->name() << ": drawn by its kind's mesh";
    }
    // Two trees, one pillar and one log pile: the three L cells lie along the log's east axis and
    // form a single piece.
    EXPECT_EQ(solids, 4);
    for (const char* mesh : {"Level/Props/Trees", "Level/Props/Pillars", "Level/Props/Logs"}) {
        SceneObject* o = world.Find(mesh);
        ASSERT_NE(o, nullptr) << mesh;
        ASSERT_TRUE(o->GetComponent<MeshRenderer>() && o->GetComponent<MeshRenderer>()->mesh()) << mesh;
        EXPECT_EQ(o->GetComponent<BoxCollider>(), nullptr) << mesh;
    }
    int terrain = 0;
    for (Transform* group : level->transform().children())
        for (Transform* t : group->children()) terrain += t->gameObject()->tag() == kTerrainTag;
    // Counts over the groups of the whole level, not just Props, since boxes is the total for the
    // level.
    EXPECT_EQ(level->GetComponent<LevelMap>()->boxes, terrain) << "props count as solid pieces";

    // A ray from above stops on the tree's trunk as high as the tree and on top of the log pile.
    physics->SyncTransforms();
    RaycastHit hit;
    Vec3 tree = world.Find("Level/Props/Tree_0")->transform().position();
    ASSERT_TRUE(Physics::Raycast(tree + Vec3(0, 20, 0), -kUp, 40, hit));
    // The tree is 5 steps of 1.2 high, so the top of its collider is at 6 m.
    EXPECT_NEAR(hit.point.y, 5 * 1.2f, 0.02f);
    // The pile covers columns 0 to 2 of row 2, so the midpoint of its end cells is the middle of
    // the pile.
    Vec3 logs = (map.CellCentre(0, 2) + map.CellCentre(2, 2)) * 0.5f;
    ASSERT_TRUE(Physics::Raycast(logs + Vec3(0, 20, 0), -kUp, 40, hit));
    EXPECT_GT(hit.point.y, 1.2f) << "a pile of three is cover";
}

TEST_F(MapPropsTest, WaterIsASunkenBedUnderALossZoneOnlyThePlayerMeets) {
    Build("losszone FellIn\nkey ~ water 2 mud\nlayout\n.....\n.~~~.\n.~~~.\n.....\nend\n");
    SceneObject* zone = world.FindWithTag(kLossZoneTag);
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->layer(), kLossZoneLayer);
    auto* box = zone->GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger);
    ASSERT_NE(zone->GetComponent<FellIn>(), nullptr) << "the map's loss component";
    // Goes through the full range of layers, so a layer left colliding with the zone by mistake is
    // caught. The map names no layer in its losszone line, so the default, Player, applies.
    for (int layer = 0; layer < Physics::kLayerCount; ++layer)
        EXPECT_EQ(Physics::GetIgnoreLayerCollision(kLossZoneLayer, layer), layer != kPlayer) << "layer " << layer;
    EXPECT_EQ(Physics::LayerToName(kLossZoneLayer), "LossZone");

    // The bed lies 2 steps down; the banks stand solid to it; the zone stops short of the banks.
    physics->SyncTransforms();
    RaycastHit hit;
    Vec3 mid = map.CellCentre(2, 1);
    // The mask limits the ray to terrain; the zone lies between the ray's start and the bed and is
    // on a layer of its own.
    ASSERT_TRUE(Physics::Raycast(mid + Vec3(0, 20, 0), -kUp, 40, hit, 1u << kTerrainLayer));
    EXPECT_NEAR(hit.point.y, -2 * 1.2f, 1e-3f);
    Vec3 bank = map.CellCentre(0, 1);
    // Starts inside the pool at y = -1.5, between the bed at -2.4 and the ground at 0, and looks
    // west. It must meet the bank's side 1 m east of the bank's centre, the edge of a 2 m cell.
    ASSERT_TRUE(Physics::Raycast(map.CellCentre(1, 1) + Vec3(0, -1.5f, 0), {-1, 0, 0}, 5, hit, 1u << kTerrainLayer));
    EXPECT_NEAR(hit.point.x, bank.x + 1, 0.02f) << "no gap under the bank";
    // The top of the zone stays more than 0.3 below the bank's surface, so someone walking along
    // the edge does not touch it.
    EXPECT_LT(zone->transform().position().y + box->size.y * 0.5f, -0.3f);

    // The player falling in touches it; an enemy falling in does not.
    Body("Player", kPlayer, map.CellCentre(1, 1) + Vec3(0, 3, 0));
    Body("Enemy", kEnemy, map.CellCentre(3, 2) + Vec3(0, 3, 0));
    // Two seconds of frames for both bodies to drop in from 3 m above the ground. They start over
    // different water cells, so they do not land on each other.
    for (int i = 0; i < 120; ++i) world.Frame(1 / 60.0f);
    // The whole list is compared: a second entry by the player would fail just as an entry by the
    // enemy would.
    EXPECT_EQ(zone->GetComponent<FellIn>()->who, std::vector<std::string>{"Player"});
}

TEST_F(MapPropsTest, AnUnknownLossComponentOrPlayerLayerIsLoggedAndTheLevelStillBuilds) {
    // A name of its own each run: the line comes once per process.
    static int run = 0;
    // The counter keeps its value when the test is repeated in one process, giving NoSuchLoss1,
    // then NoSuchLoss2, so the line is logged afresh for each run.
    const std::string type = "NoSuchLoss" + std::to_string(++run);
    LogCapture log;
    Build("losszone " + type + "\nkey ~ water 1 mud\nlayout\n~~\nend\n");
    Build("losszone " + type + "\nkey ~ water 1 mud\nlayout\n~~\nend\n");
    int lines = 0;
    for (const LogLine& l : log.Lines())
        if (l.text.find("'" + type + "'") != std::string::npos) {
            ++lines;
            EXPECT_EQ(l.level, LogLevel::Info);
        }
    EXPECT_EQ(lines, 1) << "once per process";
    // One component means the zone has its collider and nothing was added for the unknown name.
    for (SceneObject* zone : world.FindAllWithTag(kLossZoneTag)) EXPECT_EQ(zone->components().size(), 1u);

    Build("losszone FellIn Swimmer\nkey ~ water 1 mud\nlayout\n~~\nend\n");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no layer is named 'Swimmer'")) << log.Joined();
    // The collision pairs are shared by the whole process, so this must hold even after the two
    // builds above, which used the default Player layer.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(kLossZoneLayer, kPlayer)) << "a zone that meets nothing";
}

TEST_F(MapPropsTest, AMisspeltPropIsReportedWithFileAndLine) {
    LogCapture log;
    Log::SetQuiet(true);
    // Goes through the build step rather than the parser, because it is the step that turns parse
    // errors into log lines with the file's name. It returns null for a refused map and leaves no
    // Level object behind.
    EXPECT_EQ(BuildLevelFromSettings(world, Json{{"map", "badprops"}}), nullptr);
    Log::SetQuiet(false);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "badprops.map:5: unknown tree shape 'oak'")) << log.Joined();
    EXPECT_EQ(world.Find("Level"), nullptr);
}

TEST_F(MapPropsTest, TheMapsSkyAndFogGoToTheCamerasThatDrawASky) {
    SceneObject* view = world.CreateObject("View");
    auto* cam = view->AddComponent<Camera>();
    auto* hud = world.CreateObject("Hud")->AddComponent<Camera>();
    // Marks the second camera as an overlay before the build, since the sky is handed out to the
    // cameras during it; both cameras must exist by then.
    hud->overlay = true;
    // Kept for comparison, so the check does not depend on what a camera's default sky colour is.
    const Color hudSky = hud->skyTop;
    ASSERT_NE(BuildLevelFromSettings(world, Json{{"map", "dusk"}}), nullptr);
    EXPECT_EQ(cam->skyTop, Color::FromHex(0x102030));
    EXPECT_EQ(cam->skyHorizon, Color::FromHex(0xa0b0c0));
    // A map's fog line gives two distances and no colour; the fog takes the sky's horizon colour,
    // so far geometry fades into the sky behind it.
    EXPECT_EQ(cam->fogColor, Color::FromHex(0xa0b0c0));
    EXPECT_FLOAT_EQ(cam->fogStart, 10);
    EXPECT_FLOAT_EQ(cam->fogEnd, 60);
    EXPECT_EQ(hud->skyTop, hudSky) << "an overlay draws no sky";
}

} // namespace
} // namespace ps
