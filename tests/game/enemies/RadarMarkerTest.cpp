// The endless enemies on the HUD's radar: each pooled kind shows its marker while it is alive and
// takes it off the radar with the fatal hit, and a reused body shows again.
#include "engine/ui/LayoutRect.h"
#include "game/combat/ObjectPooler.h"
#include "game/enemies/AITerroist.h"
#include "game/extras/ExtrasTypes.h"
#include "game/extras/MapCanvasController.h"
#include "game/extras/MapMarker.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace ps::game::test {
namespace {

class RadarMarkerTest : public EnemyFixture, public ::testing::WithParamInterface<const char*> {
protected:
    // A radar on the HUD canvas: its plate, the inner map with the marker group, and the arrow.
    void MakeRadar() {
        RegisterExtrasTypes();
        world.BeginBatch();
        SceneObject* radar = world.CreateObject("Radar", world.Find("Canvas"));
        Rect(radar, 156);
        SceneObject* inner = world.CreateObject("InnerMap", radar);
        Rect(inner, 140);
        inner->AddComponent<InnerMap>();
        SceneObject* group = world.CreateObject("MarkerGroup", inner);
        Rect(group, 140);
        group->AddComponent<MarkerGroup>();
        SceneObject* arrow = world.CreateObject("MapArrow", radar);
        Rect(arrow, 20);
        arrow->AddComponent<MapArrow>();
        auto* c = radar->AddComponent<MapCanvasController>();
        c->radarDistance = 30; // the level HUD's reach
        c->maxRadarDistance = 45;
        c->hideOutOfRadius = false;
        world.EndBatch();
        Tick();
    }
    static void Rect(SceneObject* o, float size) {
        auto* r = o->AddComponent<LayoutRect>();
        r->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        r->SetPivot({0.5f, 0.5f});
        r->SetSizeDelta({size, size});
    }
    SceneObject* Take(const char* tag, const Vec3& at) {
        SceneObject* o = ObjectPooler::Take(tag);
        if (!o) return nullptr;
        o->transform().SetPositionAndRotation(at, Euler(0, 180, 0));
        if (NavAgent* a = o->GetComponent<NavAgent>()) a->Warp(at);
        o->SetActive(true);
        return o;
    }
    static bool Shown(SceneObject* enemy) {
        MapMarker* m = enemy->GetComponent<MapMarker>();
        return m && m->isVisible();
    }
};

TEST_P(RadarMarkerTest, AnEnemyShowsWhileAliveAndLeavesTheRadarWithTheFatalHit) {
    const char* tag = GetParam();
    BuildLevel({Item("Enemy1", 1), Item("Enemy3", 1), Item("Blood", 2), Item("TextEffect", 2)});
    MakeRadar();
    Wall({0, 2, 8}, {12, 6, 1}); // out of sight: it patrols and nothing fights
    SceneObject* e = Take(tag, {0, 0, 15});
    ASSERT_NE(e, nullptr);
    Tick(2);
    EXPECT_TRUE(Shown(e));
    AITerroist* ai = e->GetComponent<AITerroist>();
    ASSERT_NE(ai, nullptr);
    ai->damage(ai->hhp - 1); // still standing
    Tick();
    EXPECT_TRUE(Shown(e));
    ai->damage(1);
    Tick();
    EXPECT_FALSE(Shown(e)); // the corpse lies there for five seconds, off the radar
    EXPECT_TRUE(e->activeSelf());
    Seconds(5.2f);
    EXPECT_FALSE(e->activeSelf());
    // The same body back from the pool shows again.
    ASSERT_EQ(Take(tag, {0, 0, 15}), e);
    Tick(2);
    EXPECT_TRUE(Shown(e));
}

INSTANTIATE_TEST_SUITE_P(PooledKinds, RadarMarkerTest, ::testing::Values("Enemy1", "Enemy3"));

} // namespace
} // namespace ps::game::test
