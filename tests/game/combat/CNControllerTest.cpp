/*
 * Exercises the player controller in a small world: labels, health and death, toasts, ammunition
 * pickups, crosshair colour, jumping and walking. Each test calls the fixture's Build, drives the
 * controller through messages, direct calls or the stick, lets time pass with Tick, and reads the
 * effects back from labels, transforms, colours, logs and sound counts. One tick is 0.02 s, so 50
 * ticks make a second. Language, level, score, ammunition and the weapon slot are statics that
 * outlive a Build, so the tests that depend on them set them first.
 */
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/CombatMessages.h"
#include "tests/game/combat/PlayerFixture.h"

namespace ps::game::test {
namespace {

class CNControllerTest : public PlayerFixture {};

// The texts are written during Build, so the statics must be set before it. The third case shows
// that level and score are read from them rather than fixed at 1 and 0.
TEST_F(CNControllerTest, CreationWritesTheLabelsInTheChosenLanguage) {
    struct Case {
        Language language;
        int level, score;
        const char* levelText;
        const char* scoreText;
    } cases[] = {
        {Language::English, 1, 0, "Level 1", "Score : 0"},
        {Language::Chinese, 1, 0, "关卡 1", "分数：0"},
        {Language::English, 4, 250, "Level 4", "Score : 250"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelText);
        LanguageManager::mLanguage = c.language;
        Static::level = c.level;
        Static::score = c.score;
        Build();
        EXPECT_EQ(Label(CNController::textLevel), c.levelText);
        EXPECT_EQ(Label(CNController::textScore), c.scoreText);
        EXPECT_EQ(Label(CNController::textHP), "800/800");
        EXPECT_EQ(controller->hp, 800);
        EXPECT_TRUE(controller->grounded);
        EXPECT_EQ(CNController::ins.Get(), controller);
        EXPECT_EQ(CNController::rectHP.Get(), fill);
        EXPECT_NE(CNController::textAmmo.Get(), nullptr);
        EXPECT_NE(CNController::textEnemy.Get(), nullptr);
        EXPECT_EQ(controller->imgTarget.Get(), crosshair);
        EXPECT_EQ(controller->joystick.Get(), stick);
        EXPECT_TRUE(body->freezeRotation);
        // Build runs again for the next case, so the old player, canvas and floor are destroyed
        // and a tick is run first. Otherwise lookups by name could meet two of each.
        world.Destroy(player);
        world.Destroy(world.Find("Canvas"));
        world.Destroy(world.Find("Floor"));
        Tick();
    }
}

// One player goes through the whole sequence, so each step starts from the health the step before
// left behind.
TEST_F(CNControllerTest, DamageHealingAndDeath) {
    Build();
    // Makes an object whose tag equals its name and whose Probe counts the stopAttack messages it
    // receives.
    auto enemyWith = [&](const char* tag) {
        struct Probe : Behaviour {
            int stops = 0;
            void stopAttack() { ++stops; }
            static void DeclareMessages(MessageTable& t) { t.On(CombatMessages::stopAttack, &Probe::stopAttack); }
            PS_MESSAGES(Probe)
        };
        SceneObject* e = world.CreateObject(tag);
        e->SetTag(tag);
        return e->AddComponent<Probe>();
    };
    auto* e1 = enemyWith("Enemy1");
    auto* e3 = enemyWith("Enemy3");
    auto* other = enemyWith("Enemy");

    CombatMessages::damage.Send(*player, 200);
    // 800 less 200 leaves 600, and the bar's x scale is the fraction left: 600/800 = 0.75.
    EXPECT_EQ(controller->hp, 600);
    EXPECT_EQ(Label(CNController::textHP), "600/800");
    EXPECT_FLOAT_EQ(fill->transform().localScale().x, 0.75f);
    EXPECT_EQ(Played("Hurt"), 1);

    controller->resetHP();
    // The label gains the prefix "HP : " after healing, while damage writes the bare numbers.
    EXPECT_EQ(Label(CNController::textHP), "HP : 800/800");
    EXPECT_FLOAT_EQ(fill->transform().localScale().x, 1);

    // A first-aid kit at full health raises the maximum with it.
    controller->incHP();
    // The kit is worth 500: hp and HP both go from 800 to 1300, so the bar stays full.
    EXPECT_EQ(Label(CNController::textHP), "HP : 1300/1300");
    EXPECT_EQ(controller->HP, 1300);
    EXPECT_FLOAT_EQ(fill->transform().localScale().x, 1);
    // Puts both values back by hand so the fatal hit below is measured against 800 again.
    controller->HP = controller->hp = 800;

    // More damage than is left: 0/800 and an empty bar, never a negative number; then death.
    LogCapture log;
    controller->PlayerDamage(5000);
    EXPECT_EQ(controller->hp, 0);
    EXPECT_EQ(Label(CNController::textHP), "0/800");
    EXPECT_FLOAT_EQ(fill->transform().localScale().x, 0);
    EXPECT_EQ(Played("Lost"), 1);
    // Death disables the controller, yet the direct call to PlayerDamage further down still runs,
    // since disabling does not stop an ordinary method call.
    EXPECT_FALSE(controller->enabled());
    EXPECT_EQ(e1->stops, 1);
    EXPECT_EQ(e3->stops, 1);
    EXPECT_EQ(other->stops, 0) << "only the tags Enemy1 to Enemy3 are told";
    EXPECT_TRUE(log.Contains("LostPanel"));

    // Damage at 0 plays the pain sound and changes nothing else.
    int pains = Played("Hurt");
    // The fatal hit has already played the sound, so the count is compared with the one taken just
    // before. Lost and the stop messages stay at one, which shows that death is not handled twice.
    controller->PlayerDamage(100);
    EXPECT_EQ(Played("Hurt"), pains + 1);
    EXPECT_EQ(controller->hp, 0);
    EXPECT_EQ(Label(CNController::textHP), "0/800");
    EXPECT_EQ(e1->stops, 1);
    EXPECT_EQ(Played("Lost"), 1);
}

// The parts checked sit at two depths, on the camera and on a weapon beneath it, so a search of
// only the player's own components would fail here.
TEST_F(CNControllerTest, DeathDisablesEveryBehaviourAndRendererOfThePlayer) {
    Build();
    Log::SetQuiet(true); // the look behaviours here have no stick to find
    auto* look = camera->AddComponent<CNMouseLook>();
    SceneObject* weapon = world.CreateObject("Pistol", camera);
    auto* weaponLook = weapon->AddComponent<CNMouseLook>();
    auto* gun = weapon->AddComponent<MeshRenderer>();
    auto* flash = weapon->AddComponent<ParticleSystem>();
    // Lets the added components go through a tick before death, while the log is still quiet.
    Tick();
    Log::SetQuiet(false);
    // Exactly the full health: hp reaching 0 is already death, with no need for damage beyond it.
    controller->PlayerDamage(800);
    EXPECT_FALSE(look->enabled());
    EXPECT_FALSE(weaponLook->enabled());
    EXPECT_FALSE(gun->enabled());
    EXPECT_FALSE(flash->enabled());
    EXPECT_FALSE(controller->enabled());
}

// Each showToast starts its own three-second hide and cancels no earlier one. The toasts are asked
// for at 0, 2 and 3.02 s, so the hides that matter fall due at 3 and 5 s, whichever text is up by
// then.
TEST_F(CNControllerTest, ToastsShowForThreeSecondsAndAreNotQueued) {
    Build();
    SceneObject* toast = controller->textToast.Get();
    ASSERT_NE(toast, nullptr);
    auto shown = [&] { return toast->activeSelf() ? toast->GetComponent<ps::Text>()->text : std::string("<hidden>"); };
    controller->showToast("BOSS!");
    EXPECT_EQ(shown(), "BOSS!");
    Tick(100); // 2 s
    controller->showToast("again");
    EXPECT_EQ(shown(), "again");
    // 100 + 51 ticks are 3.02 s. The extra tick steps clear of the exact boundary, where rounding
    // could go either way.
    Tick(51); // just past 3 s: the first toast's hide also hides the later one
    EXPECT_EQ(shown(), "<hidden>");
    controller->showToast("third");
    Tick(50); // 4 s
    EXPECT_EQ(shown(), "third");
    Tick(51); // just past 5 s: the second toast's hide
    EXPECT_EQ(shown(), "<hidden>");
    // The third toast's own hide falls due at about 6.02 s and finds the toast already hidden;
    // this runs on to 6.24 s to show that nothing reappears.
    Tick(60);
    EXPECT_EQ(shown(), "<hidden>");
}

// The toast's timing is the HUD's: the player's death (which disables the controller) neither
// leaves a toast on screen nor swallows one asked for afterwards.
TEST_F(CNControllerTest, ToastsStillHideAndShowAfterThePlayerDies) {
    // Death comes at 1 s, between the toast's start and its hide, so a timer that stopped with the
    // disabled controller would leave the text on screen.
    Build();
    SceneObject* toast = controller->textToast.Get();
    ASSERT_NE(toast, nullptr);
    auto shown = [&] { return toast->activeSelf() ? toast->GetComponent<ps::Text>()->text : std::string("<hidden>"); };
    controller->showToast("BOSS!");
    Tick(50); // 1 s
    Log::SetQuiet(true);
    controller->PlayerDamage(800);
    Log::SetQuiet(false);
    ASSERT_FALSE(controller->enabled());
    EXPECT_EQ(shown(), "BOSS!");
    // 50 + 101 ticks since the toast was shown make 3.02 s, counted from the toast and not from
    // the death.
    Tick(101); // just past 3 s
    EXPECT_EQ(shown(), "<hidden>") << "the toast shown before death hides on time";
    controller->showToast("after");
    EXPECT_EQ(shown(), "after") << "a toast asked for after death shows";
    Tick(151);
    EXPECT_EQ(shown(), "<hidden>");
}

// A pickup always raises the stored total, but the weapon object gets updateBullet only when its
// slot is the current one. Slots count from 1 and Static::bullet from 0, so slot 3 goes with index
// 2.
TEST_F(CNControllerTest, AmmunitionRefillsAddToTheTotalsAndTellTheWeaponInHand) {
    Build();
    struct Weapon : Behaviour {
        std::vector<int> got;
        void updateBullet(int n) { got.push_back(n); }
        static void DeclareMessages(MessageTable& t) { t.On(CombatMessages::updateBullet, &Weapon::updateBullet); }
        PS_MESSAGES(Weapon)
    };
    SceneObject* held = world.CreateObject("Held");
    auto* weapon = held->AddComponent<Weapon>();
    // The same Weapon object stands for whichever gun is in hand; only currentIndexWeapon tells
    // the controller which slot that is.
    WeaponManager::currentWeapon = held;
    struct Case {
        void (*op)(CNController&);
        int slot, index, amount;
    } cases[] = {
        {[](CNController& p) { p.addPistol(); }, 1, 0, 80},
        {[](CNController& p) { p.addAK47(); }, 2, 1, 50},
        {[](CNController& p) { p.addM4A1RedDragon(); }, 3, 2, 50},
        {[](CNController& p) { p.addM4A1DK(); }, 4, 3, 50},
        {[](CNController& p) { p.add2Gun(); }, 5, 4, 80},
        {[](CNController& p) { p.addShotGun(); }, 6, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        // Another weapon in hand: only the total rises.
        Static::resetParam();
        weapon->got.clear();
        // Picks a slot that differs from the case's own: 2 for the pistol, 1 for the rest.
        WeaponManager::currentIndexWeapon = c.slot == 1 ? 2 : 1;
        int before = Static::bullet[size_t(c.index)];
        c.op(*controller);
        EXPECT_EQ(Static::bullet[size_t(c.index)], before + c.amount);
        EXPECT_TRUE(weapon->got.empty());
        // The refilled weapon in hand hears of it too.
        WeaponManager::currentIndexWeapon = c.slot;
        c.op(*controller);
        // Both calls count. For the pistol the total goes from 100 to 180 to 260, while the weapon
        // hears only of the second 80.
        EXPECT_EQ(Static::bullet[size_t(c.index)], before + 2 * c.amount);
        EXPECT_EQ(weapon->got, std::vector<int>{c.amount});
    }
    // Grenades: in hand the grenade is told (it adds them itself); otherwise the count rises.
    Static::resetParam();
    weapon->got.clear();
    WeaponManager::currentIndexWeapon = 7;
    controller->addPumpkin();
    // With slot 7 in hand the count stays at 3 and the weapon is told of 5. With slot 0 the
    // controller adds them itself, 3 + 5 = 8, and sends nothing.
    EXPECT_EQ(Static::numGrenade, 3);
    EXPECT_EQ(weapon->got, std::vector<int>{5});
    WeaponManager::currentIndexWeapon = 0;
    controller->addPumpkin();
    EXPECT_EQ(Static::numGrenade, 8);
    EXPECT_EQ(weapon->got.size(), 1u);
    // No weapon object at all: the total still rises and nothing breaks.
    WeaponManager::currentWeapon = nullptr;
    WeaponManager::currentIndexWeapon = 1;
    controller->addPistol();
    // resetParam left the pistol at 100, and this one pickup adds 80. The slot matches, so the
    // null currentWeapon really is reached.
    EXPECT_EQ(Static::bullet[0], 180);
}

// Objects are placed straight ahead, and each is destroyed before the next appears, so only one
// can decide the colour.
TEST_F(CNControllerTest, CrosshairTurnsRedOnEnemiesAndGreenOnAnythingElse) {
    Build();
    // The box is 4 by 4 metres and centred at the player's standing height of 1.25, so a level
    // view straight ahead cannot miss it.
    auto wall = [&](const char* tag, float z) {
        SceneObject* o = world.CreateObject(tag);
        o->SetTag(tag);
        o->transform().SetPosition({0, 1.25f, z});
        o->AddComponent<BoxCollider>()->size = {4, 4, 0.5f};
        return o;
    };
    const Color white{1, 1, 1, 1}, red{1, 0, 0, 1}, green{0, 1, 0, 1};
    // Starts from a colour the controller does not set here, so an unchanged white proves that
    // nothing was written.
    crosshair->color = white;
    Tick();
    EXPECT_EQ(crosshair->color, white) << "nothing ahead: the colour stays";
    SceneObject* enemy = wall("Enemy2", 10);
    Tick();
    EXPECT_EQ(crosshair->color, red);
    world.Destroy(enemy);
    SceneObject* boss = wall("BigBoss", 20);
    Tick(2);
    EXPECT_EQ(crosshair->color, red) << "a tag containing Boss counts";
    world.Destroy(boss);
    wall("Terrain", 30);
    Tick(2);
    EXPECT_EQ(crosshair->color, green);
    // The terrain is still ahead, so only the autoFire flag can keep the crosshair from turning
    // green again.
    Static::autoFire = false;
    crosshair->color = white;
    Tick();
    EXPECT_EQ(crosshair->color, white) << "highlighting off";
}

// The arm has an alpha of 0.9 and the centre 1. Red, green and blue are taken over while each
// alpha stays, so copying a whole Color to the pieces would fail here.
TEST_F(CNControllerTest, TheWholeCrosshairTakesTheColourAndEachPieceKeepsItsAlpha) {
    Build();
    SceneObject* enemy = world.CreateObject("Enemy1");
    enemy->SetTag("Enemy1");
    enemy->transform().SetPosition({0, 1.25f, 10});
    enemy->AddComponent<BoxCollider>()->size = {4, 4, 0.5f};
    Tick();
    EXPECT_EQ(crosshair->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(crosshairArm->color, (Color{1, 0, 0, 0.9f})) << "the arms turn too";
    world.Destroy(enemy);
    Tick(2);
    EXPECT_EQ(crosshairArm->color, (Color{1, 0, 0, 0.9f})) << "nothing ahead: the colour stays";
    SceneObject* wall = world.CreateObject("Wall");
    wall->SetTag("Terrain");
    wall->transform().SetPosition({0, 1.25f, 10});
    wall->AddComponent<BoxCollider>()->size = {4, 4, 0.5f};
    Tick(2);
    EXPECT_EQ(crosshair->color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(crosshairArm->color, (Color{0, 1, 0, 0.9f}));
}

// The jump aims at a vertical speed of 6, but the change is limited to 6 either way. From 3 it
// adds 3, from 12 it takes 6, from -2 it can only reach 4, and from 15 only 9.
TEST_F(CNControllerTest, JumpSetsTheVerticalSpeedToSixOnlyFromTheGround) {
    Build();
    Tick(5);
    struct Case {
        float before, after;
    } cases[] = {{0, 6}, {3, 6}, {12, 6}, {-2, 4}, {15, 9}};
    for (const Case& c : cases) {
        // Set by hand, as no tick runs in this loop to find the floor again after the previous
        // jump.
        controller->grounded = true;
        body->SetVelocity({1, c.before, 0});
        controller->JumpAction();
        EXPECT_FLOAT_EQ(body->velocity().y, c.after) << c.before;
        EXPECT_FLOAT_EQ(body->velocity().x, 1);
        EXPECT_FALSE(controller->grounded);
        // The first call cleared grounded, so this one must leave the speed as it is.
        controller->JumpAction();
        EXPECT_FLOAT_EQ(body->velocity().y, c.after) << "no second jump in the air";
    }
}

TEST_F(CNControllerTest, GroundContactReturnsAfterALanding) {
    Build();
    Tick(10);
    // A zero speed gives the jump its full change of 6, whatever speed settling left behind.
    body->SetVelocity({0, 0, 0});
    controller->grounded = true;
    controller->JumpAction();
    // The body is still close to the floor in the first ticks after take-off, so contact found
    // then must not count as a landing. A false landing would allow a second jump in the air.
    for (int i = 0; i < 20; ++i) {
        Tick();
        EXPECT_FALSE(controller->grounded) << "tick " << i << ": the launch is not a landing";
    }
    EXPECT_GT(player->transform().position().y, 1.6f) << "in the air";
    // A further 1.2 s brings the player down to its resting height of 1.25.
    Tick(60);
    EXPECT_TRUE(controller->grounded) << "landed";
    EXPECT_NEAR(player->transform().position().y, 1.25f, 0.05f);
}

TEST_F(CNControllerTest, AHighJumpPadPushesAlongTheWorldZAxis) {
    Build();
    // A quarter turn points the player's own forward along x, so a push that followed the player
    // would show in x and not in z.
    player->transform().SetRotation(Euler(0, 90, 0));
    body->SetVelocity({0, 0, 0});
    controller->HitJumpPad(7);
    EXPECT_FLOAT_EQ(body->velocity().z, 7);
    EXPECT_FLOAT_EQ(body->velocity().x, 0);
}

// Horizontal speed while the stick is held: the controller moves the position directly.
class WalkingTest : public PlayerFixture {
protected:
    // Returns the ground distance covered, with world z in the result's y. The default 50 ticks
    // are one second, so the metres are also metres per second. The stick is released afterwards
    // without a tick.
    Vec2 Walk(Vec2 input, int ticks = 50) {
        stick->Set(input);
        Vec3 a = player->transform().position();
        Tick(ticks);
        Vec3 b = player->transform().position();
        stick->Set({0, 0});
        return {b.x - a.x, b.z - a.z};
    }
};

TEST_F(WalkingTest, SpeedsOfTheStickAndTheView) {
    Build();
    Tick(10);
    // Full speed is 5. The diagonal is scaled to length 5, so each axis gets 5/√2 = 3.5355, and a
    // view pitched by 60 degrees leaves cos 60 = 0.5 of it, 2.5. Negative pitch looks up.
    struct Case {
        const char* name;
        Vec2 input;
        float pitch; // camera, degrees
        Vec2 metresPerSecond;
    } cases[] = {
        {"straight ahead", {0, 1}, 0, {0, 5}},
        {"diagonal at full tilt walks 5, not 7.07", {1, 1}, 0, {3.5355f, 3.5355f}},
        {"half tilt", {0.5f, 0}, 0, {2.5f, 0}},
        {"looking 60 degrees up halves it", {0, 1}, -60, {0, 2.5f}},
        {"looking 60 degrees down halves it", {0, 1}, 60, {0, 2.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        camera->transform().SetLocalRotation(Euler(c.pitch, 0, 0));
        Vec2 d = Walk(c.input); // one second
        EXPECT_NEAR(d.x, c.metresPerSecond.x, 0.05f);
        EXPECT_NEAR(d.y, c.metresPerSecond.y, 0.05f);
        // Still true although Walk has let go of the stick, because no tick has run since.
        EXPECT_TRUE(controller->isMoving);
    }
    controller->limitDiagonalSpeed = false;
    camera->transform().SetLocalRotation(Quat(1, 0, 0, 0));
    Vec2 d = Walk({1, 1});
    // 5 on each axis gives 5 × √2 = 7.07 once the limit is off.
    EXPECT_NEAR(glm::length(d), 7.07f, 0.07f) << "without the limit the diagonal is faster";
    Tick();
    EXPECT_FALSE(controller->isMoving) << "stick let go";
}

// Unlike walking, running does not lose speed to the pitch: the whole step follows the view, its
// vertical part included.
TEST_F(WalkingTest, RunningKeepsFifteenAlongThePitchedView) {
    Build();
    Tick(10);
    for (float pitch : {0.f, -60.f, 60.f}) {
        camera->transform().SetLocalRotation(Euler(pitch, 0, 0));
        Vec3 a = player->transform().position();
        // Moves the position at once, with no Tick in between that could add gravity or
        // collisions: 15 m/s × 0.02 s = 0.3 m, the length used below.
        controller->RunAction(); // one physics tick of running
        Vec3 d = player->transform().position() - a;
        EXPECT_NEAR(glm::length(d) / Time::FixedDeltaTime(), 15, 1e-3f) << pitch;
        Vec3 along = camera->transform().forward() * 0.3f;
        EXPECT_NEAR(d.x, along.x, 1e-4f);
        EXPECT_NEAR(d.y, along.y, 1e-4f) << "the pitch is kept";
        EXPECT_NEAR(d.z, along.z, 1e-4f);
        EXPECT_TRUE(controller->isMoving);
    }
}

TEST_F(WalkingTest, WalkingStartsFootstepsAtTheirPace) {
    Build();
    // Two different clips, so the counts by name tell which element was chosen.
    controller->concrete = {LoadAudioClip("Sounds/Jump"), LoadAudioClip("Sounds/Footstep")};
    controller->audioStepLengthWalk = 0.5f;
    stick->Set({0, 1});
    Tick(60); // 1.2 s
    // Steps fall at 0, 0.5 and 1.0 s; the next is due at 1.5 s, after the 1.2 s walked here.
    EXPECT_EQ(Played("Footstep"), 3) << "one step at once, then every half second";
    EXPECT_EQ(Played("Jump"), 0) << "element 1 is the clip played";
}

} // namespace
} // namespace ps::game::test
