/*
 * Runs the player: movement, crosshair, footsteps, health and ammo refills. OnCreate looks up the
 * camera, the rigid body and the HUD parts, and later code checks these references for null before
 * using them. PhysicsTick branches on grounded: on the ground it moves the transform directly, in
 * the air it nudges the body's velocity. JumpAction clears that flag and GroundContact sets it
 * again. Damage, healing, refills, jumps and toasts also arrive from other objects through the
 * messages bound in DeclareMessages.
 */
#include "game/combat/CNController.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/anim/LineRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/CombatMessages.h"
#include "game/combat/HudFind.h"
#include "game/combat/PlayerProbes.h"
#include "game/combat/WeaponManager.h"
#include "game/state/Static.h"
#include "game/state/WeaponCatalogue.h"
#include "game/ui/HudToast.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/UIManager.h"

namespace ps::game {

namespace {
// About 1/√2: two full axes scaled by it give a direction of length 1 again.
constexpr float kDiagonal = 0.7071f;
constexpr float kJumpSpeed = 6;
constexpr float kRunSpeed = 10;
// Multiplied with kRunSpeed in RunAction: 10 * 1.5 = 15 units per second.
constexpr float kRunFactor = 1.5f;
constexpr float kGroundBelow = 1.2f;   // contacts this far below the centre count as ground
constexpr float kRisingSpeed = 0.5f;   // faster upward than this, the body is leaving the ground
constexpr float kCrosshairRange = 200;
constexpr float kAirCorrection = 8;
constexpr int kFirstAid = 500;
// The gamepad's second and third action buttons.
constexpr GamepadButton kJumpButton = GamepadButton::B;
constexpr GamepadButton kRunButton = GamepadButton::X;

const Color kEnemyAimed{1, 0, 0, 1};
const Color kNothingAimed{0, 1, 0, 1};

std::string HealthText(int hp, int max) { return std::to_string(hp) + "/" + std::to_string(max); }
} // namespace

// Binds each message to its handler; a new handler gets no messages until it is listed here.
void CNController::DeclareMessages(MessageTable& t) {
    namespace M = CombatMessages;
    t.On(M::damage, &CNController::damage);
    t.On(M::PlayerDamage, &CNController::PlayerDamage);
    t.On(M::resetHP, &CNController::resetHP);
    t.On(M::incHP, &CNController::incHP);
    t.On(M::showToast, &CNController::showToast);
    t.On(M::JumpAction, &CNController::JumpAction);
    t.On(M::RunAction, &CNController::RunAction);
    t.On(M::HitJumpPad, &CNController::HitJumpPad);
    t.On(M::addPistol, &CNController::addPistol);
    t.On(M::addAK47, &CNController::addAK47);
    t.On(M::addM4A1RedDragon, &CNController::addM4A1RedDragon);
    t.On(M::addM4A1DK, &CNController::addM4A1DK);
    t.On(M::add2Gun, &CNController::add2Gun);
    t.On(M::addShotGun, &CNController::addShotGun);
    t.On(M::addPumpkin, &CNController::addPumpkin);
}

// The strings are the field names in scene data. The running health hp is not among them, because
// OnCreate starts it at HP.
void CNController::Describe(TypeBuilder<CNController>& b) {
    b.Field("movementSpeed", &CNController::movementSpeed)
        .Field("inAirControl", &CNController::inAirControl)
        .Field("maxVelocityChange", &CNController::maxVelocityChange)
        .Field("limitDiagonalSpeed", &CNController::limitDiagonalSpeed)
        .Field("playerWeapons", &CNController::playerWeapons)
        .Field("concrete", &CNController::concrete)
        .Field("painSound", &CNController::painSound)
        .Field("die", &CNController::die)
        .Field("HP", &CNController::HP)
        .Field("audioStepLengthWalk", &CNController::audioStepLengthWalk);
}

void CNController::OnCreate() {
    myTransform = &transform();
    transformCam = world().FindWithTag("MainCamera");
    if (!transformCam) Log::Error("CNController: no object tagged \"MainCamera\"");
    rigidBody = owner()->GetComponent<RigidBody>();
    // Keeps collisions from tipping the body over.
    if (RigidBody* body = rigidBody.Get()) body->freezeRotation = true;
    ins = this;

    // The HUD: the first child of "Canvas" holds the labels.
    SceneObject* hud = nullptr;
    if (SceneObject* canvas = world().Find("Canvas"); canvas && canvas->transform().childCount() > 0)
        hud = canvas->transform().GetChild(0)->gameObject();
    if (!hud) Log::Error("CNController: no HUD under \"Canvas\"");
    textLevel = FindLabel(hud, "TextLevel");
    textEnemy = FindLabel(hud, "TextEnemy");
    textScore = FindLabel(hud, "TextScore");
    textToast = FindUnder(hud, "TextToast");
    // The toast component gets its label here, and toast_ is what showToast uses later.
    if (HudToast* toast = HudToast::On(hud)) {
        toast->label = textToast;
        toast_ = toast;
    }
    if (SceneObject* bar = FindUnder(hud, "ImageHP")) {
        Transform& t = bar->transform();
        if (t.childCount() >= 2) {
            rectHP = t.GetChild(0)->gameObject();
            textHP = t.GetChild(1)->gameObject()->GetComponent<Text>();
        } else {
            Log::Error("CNController: \"ImageHP\" wants its fill (child 0) and its text (child 1)");
        }
    }
    textAmmo = FindLabel(hud, "TextAmmo");

    bool chinese = LanguageManager::mLanguage == Language::Chinese;
    SetLabel(textLevel, (chinese ? "关卡 " : "Level ") + std::to_string(Static::level));
    SetLabel(textScore, (chinese ? "分数：" : "Score : ") + std::to_string(Static::score));

    hp = HP;
    SetLabel(textHP, HealthText(hp, HP));

    audioSource = owner()->GetComponent<AudioSource>();
    grounded = true;
    // Without this object imgTarget stays null and Crosshair returns early.
    if (SceneObject* cross = world().Find("Canvas/Panel/CrossHair")) {
        imgTarget = cross->GetComponent<Image>();
        for (Image* piece : cross->GetComponentsInChildren<Image>(true)) crosshairPieces_.emplace_back(piece);
    }
}

// With no joystick PhysicsTick reads both axes as 0: the player does not walk, but the gamepad's
// jump and run buttons still work.
void CNController::OnFirstActivate() {
    if (SceneObject* holder = playerWeapons.Get()) weaponsAnimation_ = holder->GetComponent<Animation>();
    if (SceneObject* move = world().FindWithTag("Move")) joystick = move->GetComponent<Joystick>();
    if (!joystick) Log::Error("CNController: no joystick on an object tagged \"Move\"");
}

// Works only with auto-fire on. When TagAlongRay finds nothing, the pieces keep the colour they
// had.
void CNController::Crosshair() {
    if (!Static::autoFire || !transformCam || !imgTarget) return;
    std::string tag;
    if (!TagAlongRay(transform().position(), transformCam->transform().forward(), kCrosshairRange, tag)) return;
    // A substring match, so that numbered tags such as "Enemy1" to "Enemy3" all count.
    bool enemy = tag.find("Enemy") != std::string::npos || tag.find("Boss") != std::string::npos;
    // Every piece (the centre and its arms) takes the colour; each keeps its own see-through.
    Color aimed = enemy ? kEnemyAimed : kNothingAimed;
    for (const Ref<Image>& ref : crosshairPieces_)
        if (Image* piece = ref.Get()) piece->color = Color{aimed.r, aimed.g, aimed.b, piece->color.a};
}

// The camera's placement turns the local direction (x, 0, z); the vertical share is then dropped
// without renormalising, so looking up or down slows walking.
Vec3 CNController::CameraTurned(float x, float z, float speed) const {
    Vec3 local{x, 0, z};
    Vec3 v = (transformCam ? transformCam->transform().TransformDirection(local) : transform().TransformDirection(local)) * speed;
    // Looking 60 degrees down leaves cos 60° = 0.5 of the forward direction in the plane, so
    // walking forward runs at half speed.
    v.y = 0;
    return v;
}

void CNController::CrossFade(const char* clip) {
    if (Animation* anim = weaponsAnimation_.Get()) anim->CrossFade(clip);
}

void CNController::PhysicsTick() {
    Crosshair();
    float dt = Time::DeltaTime();
    // grounded is tested once per tick. A jump started inside this branch still finishes the
    // ground movement, and the air branch takes over on the next tick.
    if (grounded) {
        Joystick* stick = joystick.Get();
        float h = stick ? stick->Horizontal() : 0;
        float v = stick ? stick->Vertical() : 0;
        if (h != 0 || v != 0) {
            isMoving = true;
            CrossFade("Walk_1");
        } else {
            isMoving = false;
        }
        // Applies when both axes are non-zero: full deflection (1, 1) becomes (0.7071, 0.7071).
        float d = (h != 0 && v != 0 && limitDiagonalSpeed) ? kDiagonal : 1;
        Vec3 target = CameraTurned(h * d, v * d, movementSpeed);
        if (Input::GetGamepadButton(kJumpButton)) JumpAction();
        // Running replaces the walking step of this tick; the two are never added together. It
        // also sets isMoving, so footsteps sound with the stick at rest.
        if (Input::GetGamepadButton(kRunButton)) RunAction();
        else transform().SetPosition(transform().position() + target * Time::FixedDeltaTime());
        // step is false while a Footstep routine is waiting, which keeps a second one from
        // starting over it.
        if (step && isMoving) StartRoutine(Footstep());
    } else {
        // Steering in the air comes from the gamepad direction, not from the joystick read on the
        // ground.
        Vec2 pad = Input::gamepadDirection();
        float d = (pad.x != 0 && pad.y != 0 && limitDiagonalSpeed) ? kDiagonal : 1;
        Vec3 target = CameraTurned(pad.x * d, pad.y * d, movementSpeed * inAirControl);
        if (RigidBody* body = rigidBody.Get()) {
            // Moves the velocity part of the way to the target. With a target x of 5, a velocity x
            // of 1 and maxVelocityChange 3, the change of 4 is clamped to 3, and at dt 0.02 this
            // tick adds 3 * 0.02 * 8 = 0.48.
            Vec3 change = target - body->velocity();
            change.x = std::clamp(change.x, -maxVelocityChange, maxVelocityChange);
            change.z = std::clamp(change.z, -maxVelocityChange, maxVelocityChange);
            // Vertical speed is left to gravity and the jump.
            change.y = 0;
            body->SetVelocity(body->velocity() + change * dt * kAirCorrection);
        }
    }
}

// Clearing grounded blocks a second jump until GroundContact reports a landing.
void CNController::JumpAction() {
    if (!grounded) return;
    grounded = false;
    if (RigidBody* body = rigidBody.Get()) {
        Vec3 v = body->velocity();
        // Aims for an upward speed of 6 but changes it by at most 6. From rest the result is 6;
        // falling at -2, the wanted change of 8 is clamped to 6 and the result is 4.
        v.y += std::clamp(kJumpSpeed - v.y, -kJumpSpeed, kJumpSpeed);
        body->SetVelocity(v);
    }
}

void CNController::RunAction() {
    isMoving = true;
    CrossFade("run");
    Vec3 forward = transformCam ? transformCam->transform().forward() : transform().forward();
    // Each call covers one fixed step, for example 10 * 0.02 * 1.5 = 0.3 units at a step of 0.02
    // s, so the pace depends on one call per physics tick.
    transform().SetPosition(transform().position() + forward * (kRunSpeed * Time::FixedDeltaTime() * kRunFactor));
}

void CNController::HitJumpPad(float velocity) {
    if (RigidBody* body = rigidBody.Get()) body->SetVelocity(body->velocity() + Vec3(0, 0, velocity));
}

void CNController::GroundContact(const Collision& c) {
    // Physics reports the contacts found before the step that moved the body, so the tick that
    // launches a jump still "touches" the floor: while rising, a touch below is not a landing.
    if (RigidBody* body = rigidBody.Get(); body && body->velocity().y > kRisingSpeed) return;
    // The limit is a height, not a distance: with the centre at y = 3 it is 1.8.
    if (ContactBelow(c, transform().position().y - kGroundBelow)) grounded = true;
}

// Paces the footsteps. The flag drops before the wait and rises after audioStepLengthWalk seconds;
// with no source or fewer than two clips the same wait passes in silence.
Routine CNController::Footstep() {
    step = false;
    if (AudioSource* source = audioSource.Get(); source && concrete.size() > 1) {
        source->clip = concrete[1];
        source->Play();
    }
    co_await WaitSeconds{audioStepLengthWalk};
    step = true;
}

// Scales the fill along x only; callers pass health as a share of the maximum, 0 for empty and 1
// for full.
void CNController::SetHealthBar(float fraction) {
    if (SceneObject* fill = rectHP.Get()) {
        fill->transform().SetLocalScale({fraction, 1, 1});
    }
}

void CNController::PlayerDamage(int dam) {
    if (AudioSource* source = audioSource.Get(); source && painSound) source->PlayOneShot(painSound, 1);
    // Lets Die run once: further hits on a dead player stop here.
    if (hp <= 0) return;
    // This can go below zero: 30 - 50 gives -20, which reaches the label and the bar until Die,
    // later in the same call, sets both to 0.
    hp -= dam;
    SetLabel(textHP, HealthText(hp, HP));
    // The casts matter, since integer division would turn 75 / 100 into 0.
    SetHealthBar(float(hp) / float(HP));
    if (hp > 0) return;
    Die();
}

void CNController::Die() {
    hp = 0;
    SetLabel(textHP, "0/" + std::to_string(HP));
    SetHealthBar(0);
    if (AudioSource* source = audioSource.Get(); source && die) source->PlayOneShot(die, 1);
    // Turns off behaviours and renderers one kind at a time and leaves the object itself active. A
    // renderer type not in these loops would stay visible.
    for (Behaviour* b : owner()->GetComponentsInChildren<Behaviour>(true)) b->SetEnabled(false);
    for (MeshRenderer* r : owner()->GetComponentsInChildren<MeshRenderer>(true)) r->SetEnabled(false);
    for (ParticleSystem* r : owner()->GetComponentsInChildren<ParticleSystem>(true)) r->SetEnabled(false);
    for (TrailRenderer* r : owner()->GetComponentsInChildren<TrailRenderer>(true)) r->SetEnabled(false);
    for (LineRenderer* r : owner()->GetComponentsInChildren<LineRenderer>(true)) r->SetEnabled(false);
    // Enemies are found by these exact tags; one under another tag is not told to stop attacking.
    for (const char* tag : {"Enemy1", "Enemy2", "Enemy3"})
        for (SceneObject* enemy : world().FindAllWithTag(tag)) CombatMessages::stopAttack.Send(*enemy);
    Log::Info("CNController: the player died, show LostPanel");
    UIManager::Instance().ShowPanel("LostPanel");
}

// Restores the number, the label and the bar only; components that Die disabled are not switched
// on again here.
void CNController::resetHP() {
    hp = HP;
    SetLabel(textHP, "HP : " + HealthText(hp, HP));
    SetHealthBar(float(hp) / float(HP));
}

void CNController::incHP() {
    hp += kFirstAid;
    // Health above the maximum raises the maximum. With 80 of 100 the result is 580 of 580 and a
    // full bar; with 300 of 1000 it is 800 of 1000, a bar of 0.8.
    if (hp > HP) HP = hp;
    SetHealthBar(float(hp) / float(HP));
    SetLabel(textHP, "HP : " + HealthText(hp, HP));
}

void CNController::showToast(const std::string& str) {
    // Without a toast component the text is dropped.
    if (HudToast* toast = toast_.Get()) toast->Show(str);
}

// Adds one pack for a weapon slot. Grenades go to one place: to the weapon in hand by message if
// it is the grenade, otherwise to Static::numGrenade. For firearms the shared count always grows,
// and the weapon in hand is told as well when it is the one refilled.
void CNController::Refill(int slot) {
    int amount = kAmmoPack[size_t(slot)];
    if (slot == kSlotGrenade) {
        if (WeaponManager::currentIndexWeapon == kSlotGrenade) {
            if (SceneObject* weapon = WeaponManager::currentWeapon.Get()) CombatMessages::updateBullet.Send(*weapon, amount);
        } else {
            Static::numGrenade += amount;
        }
        return;
    }
    // Static::bullet is indexed by firearm, not by slot, hence the conversion. The grenade slot
    // has returned above and never gets here.
    Static::bullet[size_t(FirearmIndexOfSlot(slot))] += amount;
    if (WeaponManager::currentIndexWeapon == slot)
        if (SceneObject* weapon = WeaponManager::currentWeapon.Get()) CombatMessages::updateBullet.Send(*weapon, amount);
}

// Each pickup message carries no amount; the slot alone selects the pack size from kAmmoPack.
void CNController::addPistol() { Refill(kSlotPistol); }
void CNController::addAK47() { Refill(kSlotAk47); }
void CNController::addM4A1RedDragon() { Refill(kSlotM4a1); }
void CNController::addM4A1DK() { Refill(kSlotM4a12); }
void CNController::add2Gun() { Refill(kSlotTwoGun); }
void CNController::addShotGun() { Refill(kSlotShotGun); }
void CNController::addPumpkin() { Refill(kSlotGrenade); }

} // namespace ps::game
