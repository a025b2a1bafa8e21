/*
 * Tests the four firearm kinds through their shared Firearm interface: drawing, firing rate,
 * reloading, running dry, switching and refills. Weapon builds a gun under the camera and Draw
 * activates it and sends the draw message; the tests then call fireSemi and let time pass with
 * Seconds. Static::bullet holds a gun's whole total, magazine included, so it must be set before
 * the draw that loads from it. Shots also need bullets from the pool, so each test calls
 * MakePoolOf before it makes a weapon.
 */
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/combat/CNMouseLook.h"
#include "game/combat/CombatMessages.h"
#include "game/combat/Pistol.h"
#include "game/combat/ShotGun.h"
#include "game/combat/TwoGun.h"
#include "game/combat/WeaponPistolAndScar.h"
#include "tests/game/combat/PoolFixture.h"

namespace ps::game::test {
namespace {

enum class Kind { Rifle, Pistol, TwoGun, ShotGun };

class FirearmTest : public PoolFixture {
protected:
    void SetUp() override {
        PoolFixture::SetUp();
        Build();
        holder = world.CreateObject("WeaponAnim", camera);
    }
    void MakePoolOf(int bullets, int rockets) { MakePool({Item("Bullet", bullets), Item("BulletRocket", rockets)}); }

    // A weapon under the holder, its muzzle a little ahead of the camera, then activated and drawn.
    Firearm* Weapon(Kind kind, const char* name, int index, bool drawNow = true) {
        SceneObject* o = world.CreateObject(name, holder);
        // Kept inactive while it is put together, so that its first activation already finds the
        // index and the muzzle set.
        o->SetActive(false);
        SceneObject* muzzle = world.CreateObject("Muzzle", o);
        muzzle->transform().SetLocalPosition({0, 0, 1.2f});
        Firearm* f = nullptr;
        switch (kind) {
        case Kind::Rifle: f = o->AddComponent<WeaponPistolAndScar>(); break;
        case Kind::Pistol: f = o->AddComponent<Pistol>(); break;
        case Kind::TwoGun: f = o->AddComponent<TwoGun>(); break;
        case Kind::ShotGun: f = o->AddComponent<ShotGun>(); break;
        }
        f->indexBullet = index;
        f->muzzleFlash = muzzle;
        // Only the twin guns have a second muzzle; for the other kinds the cast gives null and
        // this is skipped.
        if (auto* two = dynamic_cast<TwoGun*>(f)) two->muzzleFlash2 = muzzle;
        if (drawNow) Draw(f);
        return f;
    }
    // Activates before sending, so the weapon is live when the draw message arrives.
    void Draw(Firearm* f) {
        f->owner()->SetActive(true);
        CombatMessages::DrawWeapon.Send(*f->owner());
    }
    // Adding 0.5 rounds to the nearest tick, since a float quotient can land just under a whole
    // number: 0.3 s must give 15 ticks, not 14.
    void Seconds(float s) { Tick(int(s / 0.02f + 0.5f)); }
    std::string Ammo() const { return Label(CNController::textAmmo); }

    SceneObject* holder = nullptr;
};

TEST_F(FirearmTest, TheFirstDrawLoadsTheMagazineFromTheTotal) {
    // The label reads magazine, then reserve. The magazine takes what it can hold, so a total of
    // 130 shows 50 and 80, and a total of 50 leaves no reserve.
    struct Case {
        Kind kind;
        const char* name;
        int index, total;
        const char* shown;
    } cases[] = {
        {Kind::Rifle, "Ak47", 1, 50, "50 | 0"},
        {Kind::Rifle, "M4a1", 2, 130, "50 | 80"},
        {Kind::Pistol, "Pistol", 0, 100, "20 | 80"},
        {Kind::TwoGun, "2Gun", 4, 30, "30 | 0"},
        {Kind::ShotGun, "ShotGun", 5, 5, "5 | 0"},
    };
    MakePoolOf(1, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Static::bullet[size_t(c.index)] = c.total;
        Weapon(c.kind, c.name, c.index)->owner()->SetActive(false);
        EXPECT_EQ(Ammo(), c.shown);
    }
}

TEST_F(FirearmTest, ARifleShootsEveryTenthOfASecondWhileHeld) {
    MakePoolOf(20, 0);
    Static::bullet[1] = 50;
    Firearm* ak = Weapon(Kind::Rifle, "Ak47", 1);
    ak->fireSemi(); // during the draw: nothing
    EXPECT_EQ(Ammo(), "50 | 0");
    // Waits out the draw, during which the shot above was ignored.
    Seconds(1.6f);
    ak->fireSemi();
    EXPECT_EQ(Ammo(), "49 | 0");
    EXPECT_EQ(Static::bullet[1], 49);
    EXPECT_FLOAT_EQ(CNMouseLook::fireRateValue, 1.2f);
    // Held for a second, called every 0.1 s as the dispatcher does: ten more shots.
    for (int i = 0; i < 10; ++i) {
        Seconds(0.1f);
        ak->fireSemi();
    }
    EXPECT_EQ(ak->bulletsLeft, 39);
    // Called every frame instead: still no faster than the rate.
    for (int i = 0; i < 50; ++i) {
        ak->fireSemi();
        Tick();
    }
    // 50 frames are one second, about ten shots from 39. The range allows one shot either way
    // where a frame falls on the edge of the interval.
    EXPECT_GE(ak->bulletsLeft, 29);
    EXPECT_LE(ak->bulletsLeft, 31);
    // With no reserve, the total and the magazine are the same number.
    EXPECT_EQ(Static::bullet[1], ak->bulletsLeft);
}

TEST_F(FirearmTest, ThePistolReloadsByItselfAfterItsLastRound) {
    MakePoolOf(30, 0);
    Static::bullet[0] = 100;
    Firearm* p = Weapon(Kind::Pistol, "Pistol", 0);
    Seconds(1);
    for (int i = 0; i < 20; ++i) {
        p->fireSemi();
        Seconds(0.3f);
    }
    // The 20 shots took the total from 100 to 80, all of it now in reserve. The reload moves 20 of
    // them into the magazine, giving 20 and 60, and leaves the total at 80.
    EXPECT_EQ(p->bulletsLeft, 0);
    EXPECT_TRUE(p->reloading) << "0.3 s after the 20th shot";
    EXPECT_EQ(Ammo(), "0 | 80");
    Seconds(3.05f);
    EXPECT_EQ(Ammo(), "20 | 60");
    EXPECT_FALSE(p->reloading);
    EXPECT_EQ(Static::bullet[0], 80);
}

TEST_F(FirearmTest, ADryWeaponOffersAmmunitionOnce) {
    MakePoolOf(0, 10);
    Static::bullet[5] = 5;
    Firearm* gun = Weapon(Kind::ShotGun, "ShotGun", 5);
    Seconds(1.6f);
    for (int i = 0; i < 5; ++i) {
        gun->fireSemi();
        // Longer than the shotgun's pause between shots, so five calls fire all five rounds.
        Seconds(2.1f);
    }
    EXPECT_EQ(Ammo(), "0 | 0");
    // Firing the last round does not raise the offer; only the next pull on the empty gun does.
    EXPECT_FALSE(GameSession::current.offer.gunsBool);
    LogCapture log; // no offer panel in this world
    gun->fireSemi();
    EXPECT_TRUE(GameSession::current.offer.gunsBool);
    EXPECT_EQ(GameSession::current.offer.str, "ShotGun");
    EXPECT_EQ(GameSession::current.offer.message, "Insufficient ammunition. Please replenish");
    // A marker: a second offer would write the weapon's name over it.
    GameSession::current.offer.str = "seen";
    for (int i = 0; i < 10; ++i) gun->fireSemi();
    EXPECT_EQ(GameSession::current.offer.str, "seen") << "not shown again while it is up";
}

// When the pool has no bullet to give, the shot must cost no round and add no recoil, for each of
// the four kinds.
TEST_F(FirearmTest, AnEmptyPoolSpendsNothingAndKicksNot) {
    struct Case {
        Kind kind;
        const char* name;
        int index;
    } cases[] = {{Kind::Rifle, "M4a12", 3}, {Kind::Pistol, "Pistol", 0}, {Kind::TwoGun, "2Gun", 4},
                 {Kind::ShotGun, "ShotGun", 5}};
    MakePoolOf(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Static::bullet[size_t(c.index)] = 10;
        Firearm* f = Weapon(c.kind, c.name, c.index);
        Seconds(1.6f);
        CNMouseLook::fireRateValue = 0;
        f->fireSemi();
        Tick();
        // The draw loaded 10 rounds, or a full magazine where that holds fewer, as the shotgun's 5
        // does.
        EXPECT_EQ(f->bulletsLeft, std::min(10, f->bulletsPerMag));
        EXPECT_EQ(Static::bullet[size_t(c.index)], 10);
        EXPECT_FLOAT_EQ(CNMouseLook::fireRateValue, 0);
        f->owner()->SetActive(false);
    }
}

// The total of 70 loads as 50 and 20. After 25 shots a switch keeps 25 and 20; 25 more empty the
// magazine and start the reload that the second switch interrupts.
TEST_F(FirearmTest, ASwitchKeepsTheMagazineAndCutsAReloadThatTheNextDrawClears) {
    MakePoolOf(60, 0);
    Static::bullet[2] = 70;
    Firearm* m4 = Weapon(Kind::Rifle, "M4a1", 2);
    Seconds(1.6f);
    for (int i = 0; i < 25; ++i) {
        m4->fireSemi();
        Seconds(0.1f);
    }
    ASSERT_EQ(m4->bulletsLeft, 25);
    m4->owner()->SetActive(false);
    Draw(m4);
    EXPECT_EQ(Ammo(), "25 | 20") << "no refill while the magazine is not empty";
    Seconds(1.6f);
    for (int i = 0; i < 25; ++i) {
        m4->fireSemi();
        Seconds(0.1f);
    }
    ASSERT_TRUE(m4->reloading);
    m4->owner()->SetActive(false); // a switch in the middle of the reload
    // Longer than a reload takes, so one that went on in the hidden weapon would have filled the
    // magazine by now.
    Seconds(4);
    EXPECT_TRUE(m4->reloading);
    EXPECT_EQ(m4->bulletsLeft, 0);
    Draw(m4); // an empty magazine: loaded from the total again
    // The 50 rounds fired leave a total of 20, which all go into the magazine.
    EXPECT_EQ(Ammo(), "20 | 0");
    EXPECT_TRUE(m4->reloading);
    m4->fireSemi();
    EXPECT_EQ(m4->bulletsLeft, 20) << "still marked reloading during the draw";
    Seconds(1.6f);
    EXPECT_FALSE(m4->reloading) << "the draw clears it";
    m4->fireSemi();
    EXPECT_EQ(Ammo(), "19 | 0");
}

TEST_F(FirearmTest, AnIndexOutsideTheFirearmsIsRefusedAndLogged) {
    MakePoolOf(5, 0);
    // Indices 0 to 5 are the firearms, so -1 and 6 lie just outside either end.
    for (int index : {-1, 6, 1000}) {
        SCOPED_TRACE(index);
        LogCapture log;
        Firearm* f = Weapon(Kind::Rifle, "Ak47", index);
        Seconds(1.6f);
        f->fireSemi();
        // A refill also uses the index, so it has to be refused just as the draw and the shot are.
        CombatMessages::updateBullet.Send(*f->owner(), 50);
        Tick();
        EXPECT_TRUE(log.Contains("indexBullet"));
        EXPECT_EQ(f->bulletsLeft, 0);
        EXPECT_EQ(ActiveWithTag("Bullet"), 0);
        world.Destroy(f->owner());
        Tick();
    }
}

TEST_F(FirearmTest, RefillsOfTheWeaponInHand) {
    struct Case {
        Kind kind;
        const char* name;
        int index, start;
        int total, reserve; // after a refill of 80
    } cases[] = {
        {Kind::Pistol, "Pistol", 0, 100, 100 + 80 + 80, 80 + 80}, // the pickup's own 80, then the pistol's
        {Kind::Rifle, "Ak47", 1, 50, 50 + 80 + 80, 80},
        {Kind::TwoGun, "2Gun", 4, 50, 50 + 80, 80},
        {Kind::ShotGun, "ShotGun", 5, 5, 5 + 80, 80},
    };
    MakePoolOf(1, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Static::bullet[size_t(c.index)] = c.start;
        Firearm* f = Weapon(c.kind, c.name, c.index);
        // The draw has already put part of the total into the magazine, so the refill is measured
        // from the reserve at this point.
        int reserveBefore = f->numBullet;
        Static::bullet[size_t(c.index)] += 80; // what the player's refill has already added
        CombatMessages::updateBullet.Send(*f->owner(), 80);
        EXPECT_EQ(Static::bullet[size_t(c.index)], c.total);
        // The reserve itself grows by 80 in each case. The pistol's row counts the pickup's own 80
        // as well, so that is added here before comparing.
        EXPECT_EQ(f->numBullet - reserveBefore + (c.kind == Kind::Pistol ? 80 : 0), c.reserve);
        f->owner()->SetActive(false);
    }
}

TEST_F(FirearmTest, TheTwinGunsTakeTurnsAndAnInactiveWeaponIsQuiet) {
    MakePoolOf(20, 0);
    Static::bullet[4] = 50;
    auto* two = static_cast<TwoGun*>(Weapon(Kind::TwoGun, "2Gun", 4));
    Seconds(1.6f);
    // Clears recoil left by earlier shots, as the value is static and the next check expects
    // exactly 3.
    CNMouseLook::fireRateValue = 0;
    two->fireSemi();
    EXPECT_TRUE(two->leftRightGun);
    EXPECT_FLOAT_EQ(CNMouseLook::fireRateValue, 3);
    Seconds(0.1f);
    // Taken just before the shot, so the difference is that shot's own kick of 1.2, whatever
    // remains of the first.
    float before = CNMouseLook::fireRateValue;
    two->fireSemi();
    EXPECT_FALSE(two->leftRightGun);
    EXPECT_NEAR(CNMouseLook::fireRateValue - before, 1.2f, 1e-4f);

    // Attack still held after a switch: calls to the hidden weapon do nothing and say nothing.
    two->owner()->SetActive(false);
    LogCapture log;
    // The magazine still holds rounds, so it is the inactive state, not a lack of ammunition, that
    // keeps the gun from firing.
    int left = two->bulletsLeft;
    for (int i = 0; i < 5; ++i) {
        two->fireSemi();
        Seconds(0.1f);
    }
    EXPECT_EQ(two->bulletsLeft, left);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << log.Joined();
}

} // namespace
} // namespace ps::game::test
