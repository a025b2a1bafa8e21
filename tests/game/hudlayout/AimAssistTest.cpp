// Aim assist slows the look only while the crosshair lies on an enemy, and only when it is on.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/SaveStore.h"
#include "game/hudlayout/AimAssist.h"
#include "game/hudlayout/PlaySettings.h"
#include "game/input/VariableJoystickShoot.h"

namespace ps::game {
namespace {

TEST(AimAssist, SlowsTheLookOnlyWhileTheCrosshairIsOnAnEnemy) {
    auto store = SaveStore::Open(":memory:");
    // The settings below are saved to this in-memory store, so no file is touched and nothing
    // carries over between runs.
    SaveStore::SetCurrent(store.get());
    World world;
    world.MakeCurrent();
    world.AddSystem<PhysicsWorld>();
    SceneObject* cam = world.CreateObject("MainCamera");
    cam->SetTag("MainCamera");
    SceneObject* enemy = world.CreateObject("Rifleman");
    enemy->SetTag("Enemy1");
    // The tag sits on the parent, so a hit on this collider counts only if the tag is looked for
    // further up.
    SceneObject* body = world.CreateObject("Body", enemy); // the collider on a child, as the figures have
    body->AddComponent<BoxCollider>()->size = {1, 2, 1};
    SceneObject* crate = world.CreateObject("Crate");
    crate->AddComponent<BoxCollider>();
    // Behind the camera's usual facing, so only the case that looks along -z meets it.
    crate->transform().SetPosition({0, 0, -20});
    SceneObject* shoot = world.CreateObject("Shoot");
    shoot->SetTag("Shoot");
    auto* look = shoot->AddComponent<VariableJoystickShoot>();
    auto* assist = world.CreateObject("HudLayout")->AddComponent<AimAssist>();

    struct Case {
        const char* name;
        bool on;
        Vec3 enemyAt, facing;
        // The expected factor, where 1 leaves the look at full speed. The box is 1 wide, so at x 3
        // it spans 2.5 to 3.5 and a look along z passes it. That case follows the slowed one, so
        // it also shows the factor going back to 1.
        float factor;
    } cases[] = {
        {"off: no slow-down on an enemy", false, {0, 0, 10}, {0, 0, 1}, 1},
        {"on an enemy", true, {0, 0, 10}, {0, 0, 1}, assist->slowDown},
        {"beside it", true, {3, 0, 10}, {0, 0, 1}, 1},
        {"on a crate", true, {0, 0, 10}, {0, 0, -1}, 1},
        {"beyond the range", true, {0, 0, 400}, {0, 0, 1}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaySettings s = PlaySettings::Current();
        s.aimAssist = c.on;
        // The switch goes through the saved settings, the way a player's choice would, and is not
        // set on the component.
        s.Save(*store);
        enemy->transform().SetPosition(c.enemyAt);
        cam->transform().SetForward(c.facing);
        // One frame lets the moved enemy and the turned camera take effect before the factor is
        // read.
        world.Frame(0.02f);
        EXPECT_FLOAT_EQ(look->assistFactor, c.factor);
    }
    PlaySettings::ReloadCurrent();
    // The store is local to this test, so the global pointer to it must not stay behind.
    SaveStore::SetCurrent(nullptr);
}

} // namespace
} // namespace ps::game
