/*
 * Checks pickups from contact to effect: the refill, the message shown for it and the pickup's
 * removal. Pickup places a trigger sphere with an Item and steps one frame; on the player it is
 * taken, and ShownText then finds the pooled text that announces it. Further tests leave a pickup
 * beside an enemy, where it must stay and turn, and load the shipped prefabs to compare their
 * kinds. Ammunition, grenades and health carry over from one case to the next within a test.
 */
#include "engine/core/Log.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "game/combat/Item.h"
#include "game/combat/TextEffect.h"
#include "game/combat/WeaponManager.h"
#include "tests/game/combat/PoolFixture.h"

namespace ps::game::test {
namespace {

class ItemTest : public PoolFixture {
protected:
    void SetUp() override {
        PoolFixture::SetUp();
        Build();
        camera->AddComponent<Camera>();
        // The third argument lets the pool grow past its two copies.
        MakePool({Item("TextEffect", 2, true)});
    }
    // Made and stepped one frame (a pickup made on the player is taken in that frame).
    Ref<ps::game::Item> Pickup(ItemType type, const Vec3& at) {
        SceneObject* o = world.CreateObject("Pickup");
        o->transform().SetPosition(at);
        auto* trigger = o->AddComponent<SphereCollider>();
        trigger->isTrigger = true;
        trigger->radius = 0.6f;
        auto* item = o->AddComponent<ps::game::Item>();
        item->itemType = type;
        // A Ref is returned instead of a pointer because the object may already be destroyed when
        // Tick comes back; the Ref then tests false.
        Ref<ps::game::Item> ref(item);
        Tick();
        return ref;
    }
    TextEffect* ShownText() {
        // The first active copy is returned, so the result is clear only while a single text is
        // showing.
        for (SceneObject* o : world.FindAllWithTag("TextEffect"))
            if (o->activeSelf()) return o->GetComponent<TextEffect>();
        return nullptr;
    }
};

TEST_F(ItemTest, EachKindRefillsAndSaysSoInTheLanguage) {
    struct Case {
        ItemType type;
        // The index also picks the entry of Static::bullet to compare. Grenades and health have no
        // such entry, so their rows carry -1 and are checked by type further down.
        int firearm;        // index whose total rises, or -1
        int amount;
        const char* english;
        const char* chinese;
    } cases[] = {
        {ItemType::PISTOL, 0, 80, "+80 bullet PISTOL", "+80子弹 手枪"},
        {ItemType::AK47, 1, 50, "+50 Bullet M4A1 Paradin", "+50子弹 AK47帕拉丁"},
        {ItemType::M4A1, 2, 50, "+50 Bullet M4A1 Red Dragon", "+50子弹 汤姆逊红龙"},
        {ItemType::MA412, 3, 50, "+50 Bullet M4A1 DarkKnight", "+ 50子弹 M4A1黑暗骑士"},
        {ItemType::TWOGUN, 4, 80, "+80 Bullet Two Gun", "+80子弹 双枪MP5"},
        {ItemType::SHOTGUN, 5, 5, "+5 rocket", "+5 火箭"},
        {ItemType::PUMPKIN, -1, 5, "+5 grenade", "+5 手雷"},
        {ItemType::FIRSTAIDKIT, -1, 500, "+500 HP", "+500 生命值"},
    };
    for (Language language : {Language::English, Language::Chinese}) {
        LanguageManager::mLanguage = language;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.english);
            // Taken afresh for each case because the totals keep growing: the pistol row adds 80
            // in the English pass and another 80 in the Chinese one.
            auto before = Static::bullet;
            int grenades = Static::numGrenade, hp = controller->hp;
            // The knife in hand: a rifle refill only raises the total.
            Ref<ps::game::Item> item = Pickup(c.type, {0, 1.25f, 0});
            Tick(2);
            EXPECT_FALSE(item) << "the pickup is gone";
            if (c.firearm >= 0) {
                EXPECT_EQ(Static::bullet[size_t(c.firearm)], before[size_t(c.firearm)] + c.amount);
            }
            if (c.type == ItemType::PUMPKIN) {
                EXPECT_EQ(Static::numGrenade, grenades + 5);
            }
            if (c.type == ItemType::FIRSTAIDKIT) {
                EXPECT_EQ(controller->hp, hp + 500);
            }
            TextEffect* t = ShownText();
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->text->text, language == Language::Chinese ? c.chinese : c.english);
            EXPECT_FLOAT_EQ(t->timeShowText, 2.2f);
            // 10 units ahead of the player, 2 lower.
            Vec3 expected = player->transform().position() + player->transform().forward() * 10.f + Vec3(0, -2, 0);
            // With the player at (0, 1.25, 0) facing +z this is (0, -0.75, 10); the tolerance
            // leaves room for small physics movement.
            EXPECT_NEAR(glm::length(t->pos3D - expected), 0, 0.1f);
            // The text would stay up for 2.2 s, far longer than a case lasts. Switching it off
            // returns it to the pool and keeps ShownText from finding it in the next case.
            t->owner()->SetActive(false);
        }
    }
    // Each language pass takes one kit: 800 becomes 1300, then 1800.
    EXPECT_EQ(Label(CNController::textHP), "HP : 1800/1800") << "two kits from 800/800 raise the maximum too";
}

TEST_F(ItemTest, AnEnemyPassingLeavesItAndItTurns) {
    Ref<ps::game::Item> item = Pickup(ItemType::AK47, {6, 1, 6});
    SceneObject* enemy = world.CreateObject("Enemy");
    enemy->SetTag("Enemy");
    enemy->transform().SetPosition({6, 1, 6});
    // Without gravity the enemy stays inside the trigger for the whole second instead of dropping
    // out of it.
    enemy->AddComponent<RigidBody>()->useGravity = false;
    enemy->AddComponent<SphereCollider>()->radius = 0.4f;
    int before = Static::bullet[1];
    Tick(50);
    ASSERT_TRUE(item);
    EXPECT_EQ(Static::bullet[1], before);
    // Pickup has already stepped one frame, so up to 51 frames may count: 51 * 0.02 * 30 = 30.6
    // degrees, within the tolerance.
    EXPECT_NEAR(item->transform().eulerAngles().y, 30, 1.5f) << "30 degrees a second";
}


TEST_F(ItemTest, TheShippedPickupsLoadAsTheirKind) {
    struct Case {
        const char* path;
        ItemType type;
    } cases[] = {
        {"Prefabs/Items/PistolAmmo", ItemType::PISTOL},   {"Prefabs/Items/Ak47Ammo", ItemType::AK47},
        {"Prefabs/Items/M4a1Ammo", ItemType::M4A1},       {"Prefabs/Items/M4a12Ammo", ItemType::MA412},
        {"Prefabs/Items/TwoGunAmmo", ItemType::TWOGUN},   {"Prefabs/Items/ShotGunAmmo", ItemType::SHOTGUN},
        {"Prefabs/Items/PumpkinPack", ItemType::PUMPKIN}, {"Prefabs/Items/FirstAidKit", ItemType::FIRSTAIDKIT},
    };
    // Opened before the first prefab is made, so errors while loading count as well as those in
    // the frames that follow.
    LogCapture log;
    float x = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        SceneObject* o = Resources::Instantiate(c.path);
        ASSERT_NE(o, nullptr);
        // The pickups stand at x = 13, 16 and so on up to 34, apart from each other and well away
        // from the player at the origin, who would otherwise take them.
        o->transform().SetPosition({x += 3, 0, 20});
        auto* item = o->GetComponent<ps::game::Item>();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->itemType, c.type);
        auto* trigger = o->GetComponent<SphereCollider>();
        ASSERT_NE(trigger, nullptr);
        EXPECT_TRUE(trigger->isTrigger);
    }
    Tick(60);
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Joined();
}

} // namespace
} // namespace ps::game::test
