/*
 * Checks which weapon slot is active at the start of a level and after each change. A test sets
 * the static ownership, grenade count and carried slot, then builds a holder whose manager reads
 * them as it starts. changeWeapon then moves the slot on, and the test compares the static index,
 * the one active weapon object and the id in the save store, which have to agree. These statics
 * outlive a holder, so each test sets the carried slot before it builds one.
 */
#include "engine/core/Log.h"
#include "engine/platform/SaveStore.h"
#include "game/combat/CombatMessages.h"
#include "game/combat/WeaponManager.h"
#include "game/state/SaveKeys.h"
#include "game/state/WeaponCatalogue.h"
#include "tests/game/combat/PoolFixture.h"

namespace ps::game::test {
namespace {

// Counts the draws a weapon is sent.
struct DrawProbe : Behaviour {
    int draws = 0;
    void DrawWeapon() { ++draws; }
    // Binding the message here is what lets the manager's draw message reach the counter, so the
    // tests see draws without any real weapon behaviour.
    static void DeclareMessages(MessageTable& t) { t.On(CombatMessages::DrawWeapon, &DrawProbe::DrawWeapon); }
    PS_MESSAGES(DrawProbe)
};

class WeaponManagerTest : public PoolFixture {
protected:
    void SetUp() override {
        PoolFixture::SetUp();
        Build();
    }
    // A holder with weapons for the given slots (a null entry where `holes` says so), activated.
    WeaponManager* Holder(int count = kWeaponSlotCount, std::vector<int> holes = {}) {
        // The batch holds the new objects back until weaponArr is filled, so the manager's first
        // selection sees the whole list instead of an empty one.
        world.BeginBatch();
        SceneObject* holder = world.CreateObject("WeaponAnim", camera);
        auto* m = holder->AddComponent<WeaponManager>();
        for (int i = 0; i < count; ++i) {
            if (std::find(holes.begin(), holes.end(), i) != holes.end()) {
                // The null keeps its place in the list, so the weapons after it still sit at the
                // index of their slot.
                m->weaponArr.emplace_back(nullptr);
                continue;
            }
            SceneObject* w = world.CreateObject(std::string(kWeaponIds[size_t(i)]), holder);
            w->AddComponent<DrawProbe>();
            m->weaponArr.emplace_back(w);
        }
        world.EndBatch();
        Tick();
        return m;
    }
    static std::string Saved() { return SaveStore::Current().GetString(SaveKeys::kWeaponIndex, "<none>"); }
    // Exactly one active weapon gives its slot. Any other number gives a value no slot can have:
    // none active is -100, two are -102, so a comparison with a slot fails and tells how many were
    // on.
    int Shown(WeaponManager* m) {
        int shown = -1, n = 0;
        for (size_t i = 0; i < m->weaponArr.size(); ++i)
            if (m->weaponArr[i] && m->weaponArr[i]->activeSelf()) shown = int(i), ++n;
        return n == 1 ? shown : -100 - n;
    }
};

TEST_F(WeaponManagerTest, ChangeCyclesThroughTheUsableWeapons) {
    struct Case {
        const char* what;
        std::array<bool, kFirearmCount> owned;
        int grenades;
        std::vector<int> visits;
    } cases[] = {
        {"every firearm, no grenades", {true, true, true, true, true, true}, 0, {1, 2, 3, 4, 5, 6, 0}},
        {"the pistol only", {true, false, false, false, false, false}, 3, {1, 7, 0, 1}},
        {"nothing but the knife", {false, false, false, false, false, false}, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Ownership, grenades and the carried slot have to be set before Holder, because the
        // manager picks its first weapon while the holder is being built.
        Static::hasGun = c.owned;
        Static::numGrenade = c.grenades;
        WeaponManager::currentIndexWeapon = 0;
        WeaponManager* m = Holder();
        EXPECT_EQ(Shown(m), 0);
        EXPECT_EQ(Saved(), "Knife");
        for (int slot : c.visits) {
            m->changeWeapon();
            EXPECT_EQ(WeaponManager::currentIndexWeapon, slot);
            EXPECT_EQ(Shown(m), slot);
            EXPECT_EQ(WeaponManager::currentWeapon.Get(), m->weaponArr[size_t(slot)].Get());
            EXPECT_EQ(Saved(), kWeaponIds[size_t(slot)]);
        }
        EXPECT_GT(m->weaponArr[0]->GetComponent<DrawProbe>()->draws, 0);
        // The old holder goes before the next row builds its own, so only one manager is alive at
        // a time.
        world.Destroy(m->owner());
        Tick();
    }
}

TEST_F(WeaponManagerTest, ALevelStartsWithTheCarriedSlot) {
    WeaponManager::currentIndexWeapon = 4;
    WeaponManager* m = Holder();
    EXPECT_EQ(Shown(m), 4);
    EXPECT_EQ(Saved(), "M4a12");
    // Exactly one draw: starting on a carried slot must not send the message twice.
    EXPECT_EQ(m->weaponArr[4]->GetComponent<DrawProbe>()->draws, 1);
}

TEST_F(WeaponManagerTest, ACarriedSlotTheLevelLacksFallsBackToTheKnife) {
    struct Case {
        const char* what;
        int carried, count;
        std::vector<int> holes;
    } cases[] = {
        {"beyond the list", 6, 4, {}},
        {"far beyond", 100, 8, {}},
        {"negative", -3, 8, {}},
        {"a hole", 3, 8, {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        WeaponManager::currentIndexWeapon = c.carried;
        WeaponManager* m = Holder(c.count, c.holes);
        EXPECT_EQ(WeaponManager::currentIndexWeapon, 0);
        EXPECT_EQ(Shown(m), 0);
        EXPECT_EQ(Saved(), "Knife");
        EXPECT_TRUE(log.Contains("WeaponManager"));
        world.Destroy(m->owner());
        Tick();
    }
    // A hole on the way is skipped.
    Static::numGrenade = 0;
    LogCapture log;
    WeaponManager::currentIndexWeapon = 0;
    // From slot 0 the first change goes to 1; the second finds the null at 2, logs it and lands on
    // 3.
    WeaponManager* m = Holder(8, {2});
    m->changeWeapon();
    m->changeWeapon();
    EXPECT_EQ(WeaponManager::currentIndexWeapon, 3);
    EXPECT_TRUE(log.Contains("跳过"));
}

} // namespace
} // namespace ps::game::test
