/*
 * Times knife strikes and grenade throws against the frame clock. Weapon hangs a weapon under the
 * camera and draws it; the tests then call its attack method once or through Hold, and Seconds
 * moves time to just before and just after the expected moment. Knife hits are read from the
 * damage probes and the active Blood or Smoke copies, throws from the shared Activations counter,
 * and ammunition from Static::numGrenade and the HUD label.
 */
#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "game/combat/CombatMessages.h"
#include "game/combat/Grenade.h"
#include "game/combat/Knife.h"
#include "tests/game/combat/PoolFixture.h"

namespace ps::game::test {
namespace {

// Counts the activations of a pooled copy (each throw that left).
struct Activations : Behaviour {
    static inline int count = 0;
    void OnActivate() override { ++count; }
};

class KnifeGrenadeTest : public PoolFixture {
protected:
    void SetUp() override {
        PoolFixture::SetUp();
        Build();
        ObjectPooler* pool = MakePool({Item("Blood", 2), Item("Smoke", 2), Item("Pumpkin", 12), Item("Explosion", 4, true)});
        // Only the copies that exist now get the counter, so the pool must be large enough not to
        // need others: the longest test throws nine of the twelve.
        for (const Ref<SceneObject>& r : pool->pooledObjects)
            if (r->CompareTag("Pumpkin")) r->AddComponent<Activations>();
        // The counter is static and outlives a test, so it is cleared here, after the component
        // has been added to the copies.
        Activations::count = 0;
        holder = world.CreateObject("WeaponAnim", camera);
    }
    template <class T>
    T* Weapon(const char* name) {
        SceneObject* o = world.CreateObject(name, holder);
        T* w = o->AddComponent<T>();
        CombatMessages::DrawWeapon.Send(*o);
        return w;
    }
    // Adding 0.5 rounds to the nearest frame; plain truncation could lose one when the division
    // falls just short. For example, 0.46 s is 23 frames.
    void Seconds(float s) { Tick(int(s / 0.02f + 0.5f)); }
    // The dispatcher: a call every `interval` for `seconds`.
    template <class F>
    void Hold(float seconds, float interval, F call) {
        // The small margin stops rounding in the summed t from adding a call at the very end: 2.7
        // s at 0.3 s gives nine calls, the last at 2.4 s.
        for (float t = 0; t < seconds - 1e-3f; t += interval) {
            call();
            Seconds(interval);
        }
    }
    SceneObject* holder = nullptr;
};

TEST_F(KnifeGrenadeTest, KnifeStrikesLandHalfASecondInAndReachUnderThreeUnits) {
    Knife* knife = Weapon<Knife>("Knife");
    EXPECT_EQ(Label(CNController::textAmmo), "00");
    struct Case {
        float distance;
        bool hits;
    } cases[] = {{2.9f, true}, {3.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        // The camera at (0, 1.7, 0) looks along +z; the box's near face at the distance.
        DamageProbe* enemy = Target("Enemy", {0, 1.7f, c.distance + 0.5f});
        Tick();
        // Two seconds outlast the 1.5 s between strikes, so the first case's strike cannot hold
        // back the second's.
        Seconds(2);
        knife->MeleeAttackStart();
        Seconds(0.46f);
        EXPECT_TRUE(enemy->got.empty()) << "not before 0.5 s";
        Seconds(0.1f);
        EXPECT_EQ(enemy->got.size(), c.hits ? 1u : 0u);
        EXPECT_EQ(ActiveWithTag("Blood"), c.hits ? 1 : 0);
        world.Destroy(enemy->owner());
        // Blood left active would be counted again in the next case.
        for (SceneObject* b : world.FindAllWithTag("Blood")) b->SetActive(false);
        Tick();
    }
}

TEST_F(KnifeGrenadeTest, HeldKnifeStrikesEveryOneAndAHalfSecondsAndHurtsAncestors) {
    Knife* knife = Weapon<Knife>("Knife");
    DamageProbe* body = Target("EnemyRoot", {0, 1.7f, 2.5f}, {0.1f, 0.1f, 0.1f});
    SceneObject* limb = world.CreateObject("Arm", body->owner());
    limb->SetTag("Enemy");
    // Negative z is towards the camera, so the limb stands in front of the body and takes the
    // strike; the body is hurt only as its ancestor.
    limb->transform().SetLocalPosition({0, 0, -0.5f});
    limb->AddComponent<BoxCollider>()->size = {1, 1, 0.2f};
    auto* limbProbe = limb->AddComponent<DamageProbe>();
    Tick();
    Seconds(2);
    // Strikes start at 0, 1.5 and 3.0 s; each lands 0.5 s later.
    Hold(3.2f, 0.1f, [&] { knife->MeleeAttackStart(); });
    EXPECT_EQ(limbProbe->got, (std::vector<int>{300, 300}));
    EXPECT_EQ(body->got, (std::vector<int>{300, 300})) << "the ancestors are told too";
    // This brings the time to 3.6 s, past the third strike's landing at 3.5 s.
    Seconds(0.4f);
    EXPECT_EQ(limbProbe->got.size(), 3u);

    // Terrain gives dust.
    world.Destroy(body->owner());
    Target("Terrain", {0, 1.7f, 2.5f});
    Tick();
    Seconds(1.6f);
    knife->MeleeAttackStart();
    Seconds(0.6f);
    EXPECT_EQ(ActiveWithTag("Smoke"), 1);
}

TEST_F(KnifeGrenadeTest, AnimaStrFindsTheLastClipContainingTheName) {
    SceneObject* o = world.CreateObject("Anim");
    auto* anim = o->AddComponent<Animation>();
    for (const char* n : {"Draw_knife", "idle_1", "Idle_2", "slash1"}) {
        auto clip = std::make_shared<AnimationClip>();
        anim->AddClip(clip, n);
    }
    struct Case {
        const char* name;
        const char* clip;
    } cases[] = {{"draw", "Draw_knife"}, {"idle", "Idle_2"}, {"IDLE_1", "idle_1"}, {"throw", "throw"}};
    // Case is ignored, and a later match wins: "idle" fits both idle_1 and Idle_2 and gives
    // Idle_2. With no match, or no Animation at all, the name comes back unchanged.
    for (const Case& c : cases) EXPECT_EQ(Knife::AnimaStr(anim, c.name), c.clip) << c.name;
    EXPECT_EQ(Knife::AnimaStr(nullptr, "draw"), "draw");
}

TEST_F(KnifeGrenadeTest, OneGrenadeOneTap) {
    Static::numGrenade = 1;
    Grenade* g = Weapon<Grenade>("Grenade");
    EXPECT_EQ(Label(CNController::textAmmo), "Grenade x 1");
    g->ThrowGrenadeStart();
    Seconds(1.4f);
    EXPECT_EQ(Activations::count, 0);
    Seconds(0.2f);
    EXPECT_EQ(Activations::count, 1) << "leaves 1.5 s in";
    // The count drops later than the grenade leaves: it is still 1 at 1.6 s and 0 by 2.1 s.
    EXPECT_EQ(Static::numGrenade, 1);
    Seconds(0.5f);
    EXPECT_EQ(Static::numGrenade, 0);
    EXPECT_EQ(Label(CNController::textAmmo), "Grenade x 0");
    EXPECT_FALSE(g->inAttack);
}

TEST_F(KnifeGrenadeTest, ThreeGrenadesHeldMakeNineThrowsAndThenTheOffer) {
    Static::numGrenade = 3;
    Grenade* g = Weapon<Grenade>("Grenade");
    LogCapture log; // no offer panel in this world
    // Since a grenade is counted only after it has left, throws keep starting while the first are
    // under way. Nine begin by 2.4 s; by 2.7 s three have been counted, so the tenth call finds
    // none left and makes the offer.
    Hold(2.7f, 0.3f, [&] { g->ThrowGrenadeStart(); });
    EXPECT_FALSE(GameSession::current.offer.gunsBool);
    g->ThrowGrenadeStart();
    EXPECT_TRUE(GameSession::current.offer.gunsBool);
    EXPECT_EQ(GameSession::current.offer.str, "Grenade");
    Seconds(2.5f);
    EXPECT_EQ(Activations::count, 9);
    EXPECT_EQ(Static::numGrenade, 0);
    EXPECT_EQ(Label(CNController::textAmmo), "Grenade x 0") << "never a negative count";
}

TEST_F(KnifeGrenadeTest, AThrowCutOffThrowsNothingAndKeepsTheCount) {
    Static::numGrenade = 2;
    Grenade* g = Weapon<Grenade>("Grenade");
    g->ThrowGrenadeStart();
    Seconds(1);
    // One second in is before the release at 1.5 s; the two seconds that follow would show a throw
    // that went on regardless.
    g->owner()->SetActive(false);
    Seconds(2);
    EXPECT_EQ(Activations::count, 0);
    EXPECT_EQ(Static::numGrenade, 2);
    // A refill while the grenade is in hand.
    g->owner()->SetActive(true);
    CombatMessages::updateBullet.Send(*g->owner(), 5);
    EXPECT_EQ(Static::numGrenade, 7);
    EXPECT_EQ(Label(CNController::textAmmo), "Grenade x 7");
}

} // namespace
} // namespace ps::game::test
