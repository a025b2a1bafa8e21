/*
 * Enters the combat behaviours in the type registry, each under a string name, after registering
 * the extras types and setting up the physics layers. The work is one straight run of calls with
 * no state of its own; what it changes is the shared registry and the process-wide collision
 * settings.
 */
#include "game/combat/CombatTypes.h"

#include "engine/content/TypeRegistry.h"
#include "game/combat/BloodEffect.h"
#include "game/combat/BulletEnemy.h"
#include "game/combat/CNController.h"
#include "game/combat/CNMouseLook.h"
#include "game/combat/CombatLayers.h"
#include "game/combat/DeActive.h"
#include "game/combat/DesktopControls.h"
#include "game/combat/DesktopWeaponKeys.h"
#include "game/combat/GameButton.h"
#include "game/combat/GamePanel.h"
#include "game/extras/ExtrasTypes.h"
#include "game/combat/GameScene.h"
#include "game/combat/Grenade.h"
#include "game/combat/Item.h"
#include "game/combat/Knife.h"
#include "game/combat/MyBullet.h"
#include "game/combat/ObjectPooler.h"
#include "game/combat/Pistol.h"
#include "game/combat/ShotGun.h"
#include "game/combat/PlayerControl.h"
#include "game/combat/TextEffect.h"
#include "game/combat/TwoGun.h"
#include "game/combat/WeaponManager.h"
#include "game/combat/WeaponPistolAndScar.h"
#include "game/combat/WiggleEffect.h"

namespace ps::game {

// Each type describes its own fields (Describe, next to the class).
void RegisterCombatTypes() {
    RegisterExtrasTypes(); // the HUD panel carries the radar
    // Layer names and the collision matrix belong to the process, not to a level, so they are set
    // here without needing any scene object.
    SetupCombatLayers();
    // Bound by reference, so every registration below goes into the one shared registry.
    auto& r = TypeRegistry::Instance();
    // The name is a separate string, so renaming the C++ class does not by itself change the name
    // it is registered under.
    r.Register<CNController>("CNController");
    r.Register<CNMouseLook>("CNMouseLook");
    r.Register<PlayerControl>("PlayerControl");
    r.Register<DesktopControls>("DesktopControls");
    r.Register<ObjectPooler>("ObjectPooler");
    r.Register<MyBullet>("MyBullet");
    // Keep this below MyBullet when reordering the list.
    r.Register<BulletEnemy>("BulletEnemy"); // after MyBullet, whose fields it takes
    r.Register<BloodEffect>("BloodEffect");
    r.Register<DeActive>("DeActive");
    r.Register<TextEffect>("TextEffect");
    r.Register<WiggleEffect>("WiggleEffect");
    r.Register<Pistol>("Pistol");
    r.Register<WeaponPistolAndScar>("WeaponPistolAndScar");
    r.Register<TwoGun>("TwoGun");
    r.Register<ShotGun>("ShotGun");
    r.Register<Knife>("Knife");
    r.Register<Grenade>("Grenade");
    r.Register<WeaponManager>("WeaponManager");
    r.Register<GameButton>("GameButton");
    r.Register<GamePanel>("GamePanel");
    r.Register<GameScene>("GameScene");
    r.Register<Item>("Item");
    r.Register<DesktopWeaponKeys>("DesktopWeaponKeys");
}

} // namespace ps::game
