/*
 * Drives the radar through whole frames and checks what ends up on the canvas: where a marker
 * lies, how faded it is, which way map, arrow and markers are turned, and when a marker is hidden.
 * The fixture builds radar and enemies in code; a test changes fields or positions, runs a frame,
 * then reads the marker's image or the screen corners. Later tests cover lifetimes: enemies
 * switched off and on, a radar destroyed and made again, no radar or two, missing parts. The last
 * suite loads scenes, so the player, or everything but a kept canvas, is replaced under the radar.
 */
#include <gtest/gtest.h>

#include "engine/content/SceneLoader.h"
#include "tests/game/extras/RadarFixture.h"

namespace ps::game {
namespace {

using test::RadarFixture;

class MinimapTest : public RadarFixture {};

// Edge of the shown area: the inner map's radius less half a marker (70 - 6.5 / 2).
constexpr float kRim = 70 - 3.25f;

// One radar and one marker serve all the rows, so each row sets every field it depends on; a field
// added to the table has to be set in the loop as well, or it leaks from one row into the next.
TEST_F(MinimapTest, DistanceDecidesPlaceFadeAndHiding) {
    // Inside the radius the place is distance / (radarDistance * scale) * kRim: 9.9 / 10 * 66.75 =
    // 66.08, and with scale 2, 15 / 20 * 66.75 = 50.06. Beyond it the marker is held at 66.75 and
    // fades toward the far limit: (20 - 15) / (20 - 10) = 0.5, while 19.5 would give 0.05 and is
    // held at the floor of 0.3.
    struct Case {
        const char* name;
        float radarDistance, maxRadarDistance, scale;
        bool hideOutOfRadius, useOpacity, isActive;
        float east; // the enemy's distance, due east
        bool shown;
        float x; // local x of the marker in the group
        float opacity;
    } cases[] = {
        {"defaults: just outside is hidden", 10, 10, 1, true, true, true, 10.5f, false, 0, 0},
        {"defaults: just inside is near the rim", 10, 10, 1, true, true, true, 9.9f, true, 0.99f * kRim, 1},
        {"beyond the radius, shown: on the rim, half faded", 10, 20, 1, false, true, true, 15, true, kRim, 0.5f},
        {"near the far limit: the opacity floor", 10, 20, 1, false, true, true, 19.5f, true, kRim, 0.3f},
        {"past the far limit: hidden", 10, 20, 1, false, true, true, 21, false, 0, 0},
        {"without fading: on the rim, opaque", 10, 20, 1, false, false, true, 15, true, kRim, 1},
        {"on the player: the centre", 10, 10, 1, true, true, true, 0, true, 0, 1},
        {"scale widens both distances", 10, 10, 2, true, true, true, 15, true, 0.75f * kRim, 1},
        {"switched off: hidden", 10, 10, 1, true, true, false, 5, false, 0, 0},
        {"a radar of no size hides", 10, 10, 0, true, true, true, 0, false, 0, 0},
        {"a negative distance hides", -5, 10, 1, false, true, true, 3, false, 0, 0},
    };
    MapCanvasController* radar = MakeRadar();
    MapMarker* marker = MakeEnemy({0, 0, 0});
    Frame();
    ASSERT_NE(marker->MarkerImage(), nullptr);
    // Half of the fixture's 140 wide inner map. kRim is built on this 70, so if the fixture's size
    // changes, every expected x changes with it.
    EXPECT_NEAR(radar->innerMapRadius, 70, 1e-4f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        radar->radarDistance = c.radarDistance;
        radar->maxRadarDistance = c.maxRadarDistance;
        radar->scale = c.scale;
        radar->hideOutOfRadius = c.hideOutOfRadius;
        radar->useOpacity = c.useOpacity;
        marker->isActive = c.isActive;
        // The player stands at height 0 and the enemy at 1.5. The row at distance 0 would miss the
        // centre if height counted.
        marker->owner()->transform().SetPosition({c.east, 1.5f, 0}); // height plays no part
        // The row before may have left the marker hidden. The call comes once the new settings are
        // in place, and the frame after it settles the outcome that is checked.
        marker->show();
        Frame();
        ASSERT_EQ(marker->isVisible(), c.shown);
        // Rows that expect a hidden marker carry 0 for place and opacity only as filler, so
        // nothing more is compared for them.
        if (!c.shown) continue;
        const Vec2 local = marker->MarkerImage()->owner()->GetComponent<LayoutRect>()->AnchoredPosition();
        EXPECT_NEAR(local.x, c.x, 1e-3f);
        EXPECT_NEAR(local.y, 0, 1e-3f);
        EXPECT_NEAR(marker->MarkerImage()->color.a, c.opacity, 1e-4f);
        // Fading works on alpha alone; the picture's own colour has to stay at full strength.
        EXPECT_EQ(marker->MarkerImage()->color.r, 1);
    }
}

// Runs one scene through three settings: fixed map facing east, turning map facing east, turning
// map facing north. Screen y grows downward, so "up" is a negative y in every check here.
TEST_F(MinimapTest, FacingEastWithAnEnemyEast) {
    MapCanvasController* radar = MakeRadar();
    SceneObject* arrow = radar->mapArrow->owner();
    MapMarker* marker = MakeEnemy({5, 0, 0});
    Face({1, 0, 0}); // east
    Frame();
    Frame();
    SceneObject* image = marker->MarkerImage()->owner();
    const Vec2 centre = ScreenCentre(radar->owner());

    // North up: the marker lies right of the centre, the arrow points right.
    Vec2 d = ScreenCentre(image) - centre;
    // Five units of a radius of ten is half the way to the rim: 0.5 * 66.75 = 33.375 pixels to the
    // right.
    EXPECT_NEAR(d.x, 0.5f * kRim, 0.01f);
    EXPECT_NEAR(d.y, 0, 0.01f);
    Vec2 up = ScreenUp(arrow);
    EXPECT_NEAR(up.x, 1, 1e-4f);
    EXPECT_NEAR(up.y, 0, 1e-4f);
    EXPECT_NEAR(ScreenUp(radar->owner()).y, -1, 1e-4f) << "the map is not turned";
    EXPECT_NEAR(PaintedTurn(arrow), 90, 1e-3f) << "drawn a quarter turn clockwise";

    // Turning with the player: the view direction is up, so is the marker; arrow and marker upright.
    radar->rotateMap = true;
    Frame();
    // East is now straight ahead, so the same 33.375 pixels point up the screen and x falls to 0.
    d = ScreenCentre(image) - centre;
    EXPECT_NEAR(d.x, 0, 0.01f);
    EXPECT_NEAR(d.y, -0.5f * kRim, 0.01f);
    // Both are children of the turned plate, so they stay upright only if they are turned back by
    // as much as the map is turned.
    for (SceneObject* o : {arrow, image}) {
        SCOPED_TRACE(o->name());
        up = ScreenUp(o);
        EXPECT_NEAR(up.x, 0, 1e-4f);
        EXPECT_NEAR(up.y, -1, 1e-4f);
        const Quat q = o->transform().rotation();
        // A quaternion and its negative are the same rotation, so w may be 1 or -1 for an object
        // that is not turned.
        EXPECT_NEAR(std::fabs(q.w), 1, 1e-5f) << "upright: no turn in the world";
        EXPECT_NEAR(PaintedTurn(o), 0, 1e-3f) << "drawn upright";
    }

    // The layout corners and the painter work out the turn separately, so both are checked: the
    // map goes anticlockwise by the quarter turn the arrow showed clockwise before.
    EXPECT_NEAR(PaintedTurn(radar->owner()), -90, 1e-3f) << "the map drawn a quarter turn anticlockwise";

    // Facing north again with the map turning: east is right once more.
    Face({0, 0, 1});
    Frame();
    d = ScreenCentre(image) - centre;
    EXPECT_NEAR(d.x, 0.5f * kRim, 0.01f);
    EXPECT_NEAR(d.y, 0, 0.01f);
}

// Switching an enemy off and on must reuse its image. A marker that made a new one at each
// activation would pile up images in the group, one per round.
TEST_F(MinimapTest, APooledEnemyKeepsOneMarkerAcrossReuse) {
    MapCanvasController* radar = MakeRadar();
    MapMarker* marker = MakeEnemy({3, 0, 4});
    Frame();
    Image* image = marker->MarkerImage();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(marker->isVisible());
    Transform& group = radar->MarkerGroupComponent()->owner()->transform();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        marker->owner()->SetActive(false); // back into the pool
        Frame();
        EXPECT_FALSE(marker->isVisible()) << "a pooled enemy leaves no marker behind";
        // Moved while it is switched off, as an enemy taken from a pool is placed before it is
        // activated.
        marker->owner()->transform().SetPosition({-2, 0, 1});
        marker->owner()->SetActive(true);
        Frame();
        // The same pointer together with a child count of 1 shows that the old image was kept, not
        // replaced or doubled.
        EXPECT_EQ(marker->MarkerImage(), image);
        EXPECT_TRUE(marker->isVisible());
        EXPECT_EQ(group.childCount(), 1);
    }
    world.Destroy(marker->owner());
    Frame();
    Frame();
    EXPECT_EQ(group.childCount(), 0) << "the marker goes with its enemy";
}

// The image is a child of the radar's group, so it dies with the radar while the enemy lives on.
// The marker has to drop it, then make a new one under the next radar.
TEST_F(MinimapTest, ARadarMadeAgainGetsTheMarkersBack) {
    MapCanvasController* first = MakeRadar();
    MapMarker* marker = MakeEnemy({0, 0, 5});
    Frame();
    ASSERT_NE(marker->MarkerImage(), nullptr);
    world.Destroy(first->owner()); // the HUD made again (a panel shown anew)
    Frame();
    // Must read as null and not as a pointer to the destroyed image, since the marker itself was
    // not touched.
    EXPECT_EQ(marker->MarkerImage(), nullptr);
    MapCanvasController* second = MakeRadar();
    Frame();
    Frame();
    ASSERT_NE(marker->MarkerImage(), nullptr);
    EXPECT_TRUE(marker->isVisible());
    // The parent is compared with the second radar's group; being visible alone would not show
    // where the new image hangs.
    EXPECT_EQ(marker->MarkerImage()->owner()->transform().parent(), &second->MarkerGroupComponent()->owner()->transform());
}

// Without exactly one radar the markers keep out of it: the enemies live on, the marker hides and
// switches itself off, and the radar's absence is said once, not per marker and frame.
TEST_F(MinimapTest, NoRadarOrTwoLeaveTheEnemiesAliveWithOneError) {
    struct Case {
        const char* name;
        int radars;
        const char* error;
    } cases[] = {
        {"none", 0, "MapCanvasController is missing from the HUD canvas."},
        {"two", 2, "You have more than one MapCanvasController in the scene."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<SceneObject*> made;
        for (int i = 0; i < c.radars; ++i) made.push_back(MakeRadar("Radar" + std::to_string(i))->owner());
        // Capturing starts once the radars are built, so only what the markers and the frames log
        // is counted.
        LogCapture log;
        std::vector<MapMarker*> markers;
        for (int i = 0; i < 4; ++i) markers.push_back(MakeEnemy({float(i), 0, 0}, "Enemy" + std::to_string(i)));
        // Four markers over five frames give twenty chances to repeat the message, and the count
        // below still has to be 1.
        for (int f = 0; f < 5; ++f) Frame();
        int errors = 0;
        for (const LogLine& l : log.Lines()) errors += l.level == LogLevel::Error;
        EXPECT_EQ(errors, 1) << log.Joined();
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error));
        for (MapMarker* m : markers) {
            EXPECT_FALSE(m->owner()->isDestroyed());
            EXPECT_FALSE(m->enabled());
            EXPECT_FALSE(m->isVisible());
            // Enemies and radars are destroyed before the next row, which counts on finding
            // exactly its own number of radars.
            world.Destroy(m->owner());
        }
        for (SceneObject* r : made) world.Destroy(r);
        Frame();
    }
}

TEST_F(MinimapTest, AMarkerWithoutAPictureSaysSo) {
    MakeRadar();
    LogCapture log;
    MapMarker* m = MakeEnemy({1, 0, 0});
    // MakeEnemy fills in the default sprite, so it is cleared before the first frame, while the
    // marker has no image yet. The image is still made, only the error tells of the missing
    // picture.
    m->markerSprite.clear();
    Frame();
    EXPECT_TRUE(log.Contains(LogLevel::Error, " Please, specify the marker sprite."));
    EXPECT_NE(m->MarkerImage(), nullptr);
}

TEST_F(MinimapTest, ARadarWithoutItsPartsSaysWhich) {
    LogCapture log;
    SceneObject* bare = MakeImage(canvas, "Bare", Box(100, 100, 50, 50));
    // No frame runs before the messages are checked, so the radar has to look for its parts while
    // the component is being added.
    bare->AddComponent<MapCanvasController>();
    for (const char* line : {"InnerMap component is missing from children", "MapArrow component is missing from children",
                             "MerkerGroup component is missing. It must be a child of InnerMap"})
        EXPECT_TRUE(log.Contains(LogLevel::Error, line)) << line;
    MapMarker* m = MakeEnemy({1, 0, 0});
    Frame();
    Frame();
    EXPECT_FALSE(m->owner()->isDestroyed());
    EXPECT_FALSE(m->isVisible());
}

} // namespace
} // namespace ps::game

namespace ps::game {
namespace {

// The HUD (and its radar) outlives its level: after a scene load the radar follows the new
// level's player, and a level without a radar says so again, once.
class MinimapAcrossLoadsTest : public test::RadarFixture {
protected:
    // Loads a level that holds nothing but a player, then runs a frame so the radar can react. The
    // ASSERT leaves only this helper when it fails, not the calling test.
    void Load(const char* name, Vec3 playerAt) {
        const Json scene = {{"name", name},
                            {"objects", Json::array({{{"name", "Player"},
                                                      {"tag", "Player"},
                                                      {"position", {playerAt.x, playerAt.y, playerAt.z}}}})}};
        ASSERT_TRUE(SceneLoader::LoadNow(name, -1, scene));
        Frame();
    }
};

TEST_F(MinimapAcrossLoadsTest, TheRadarFindsTheNextLevelsPlayer) {
    // The radar is made as a child of the canvas, so keeping the canvas carries the radar over the
    // load too.
    world.KeepAcrossScenes(canvas);
    MapCanvasController* radar = MakeRadar();
    Frame();
    EXPECT_EQ(radar->playerTransform.Get(), player);
    Load("second", {10, 0, 0});
    // Looked up anew, because the fixture's player belonged to the level that was just replaced.
    SceneObject* next = world.FindWithTag("Player");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(radar->playerTransform.Get(), next);
    // From the new player at (10, 0, 0) the flat distance is 3. Counting height would give about
    // 5.83, and the old player at the origin about 10.44.
    EXPECT_NEAR(radar->distanceToPlayer({10, 5, 3}), 3, 1e-5f);
}

TEST_F(MinimapAcrossLoadsTest, NoRadarIsSaidOncePerLoad) {
    LogCapture log;
    // Counts over the whole log, which is not cleared between the loads, so the final 2 is one
    // error for each level.
    auto errors = [&] {
        int n = 0;
        for (const LogLine& l : log.Lines()) n += l.level == LogLevel::Error;
        return n;
    };
    MakeEnemy({1, 0, 0});
    MakeEnemy({2, 0, 0}, "Other");
    Frame();
    Frame();
    EXPECT_EQ(errors(), 1);
    Load("second", {0, 0, 0});
    MakeEnemy({1, 0, 0});
    Frame();
    // An enemy that arrives after the level's error was logged must not bring it up again.
    MakeEnemy({3, 0, 0}, "Late");
    Frame();
    EXPECT_EQ(errors(), 2) << log.Joined();
}

} // namespace
} // namespace ps::game
