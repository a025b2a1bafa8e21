#pragma once
// The first-person player: walking, running and jumping on the move stick (or a gamepad), ground
// contact, footsteps, the crosshair highlight, health, damage, healing and death, the in-level
// HUD labels other parts write, toasts, and the ammunition refills.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Joystick.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/GameSession.h"

namespace ps {
class Animation;
}

namespace ps::game {

class HudToast;

class CNController : public Behaviour {
public:
    static void Describe(TypeBuilder<CNController>& b);

    // Authored.
    float movementSpeed = 5;      // walking speed, units per second
    float inAirControl = 0.1f;    // share of movementSpeed available in the air
    float maxVelocityChange = 10; // largest change of each horizontal velocity component in the air
    bool grounded = false;        // set true on creation
    bool limitDiagonalSpeed = true;
    Transform* myTransform = nullptr;
    Ref<SceneObject> playerWeapons; // the weapon holder; its Animation has "Walk_1" and "run"
    std::vector<std::shared_ptr<AudioClip>> concrete; // footsteps; element 1 is played
    Ref<SceneObject> transformCam; // the object tagged "MainCamera"
    Ref<SceneObject> textToast;
    std::shared_ptr<AudioClip> painSound;
    std::shared_ptr<AudioClip> die;
    Ref<AudioSource> audioSource;
    int HP = 800;
    int hp = 0;
    Ref<RigidBody> rigidBody;
    Ref<Image> imgTarget;
    bool isMoving = false;
    bool step = true;
    float audioStepLengthWalk = 1;
    Ref<Joystick> joystick;

    // The HUD labels, in the game session so that weapons, enemies and spawners can write them.
    static inline Ref<Text>& textScore = GameSession::current.textScore;
    static inline Ref<Text>& textHP = GameSession::current.textHP;
    static inline Ref<Text>& textAmmo = GameSession::current.textAmmo;
    static inline Ref<Text>& textLevel = GameSession::current.textLevel;
    static inline Ref<Text>& textEnemy = GameSession::current.textEnemy;
    static inline Ref<SceneObject>& rectHP = GameSession::current.rectHP; // the health bar's fill, scaled horizontally
    // The live player controller.
    static inline Ref<CNController>& ins = GameSession::current.player;

    static void DeclareMessages(MessageTable& t);
    PS_MESSAGES(CNController)

    void OnCreate() override;
    void OnFirstActivate() override;
    void PhysicsTick() override;
    void OnCollisionEnter(const Collision& c) override { GroundContact(c); }
    void OnCollisionStay(const Collision& c) override { GroundContact(c); }

    void damage(int dam) { PlayerDamage(dam); }
    void PlayerDamage(int dam);
    void resetHP();
    void incHP();
    void showToast(const std::string& str);
    void JumpAction();
    void RunAction();
    void HitJumpPad(float velocity);

    void addPistol();
    void addAK47();
    void addM4A1RedDragon();
    void addM4A1DK();
    void add2Gun();
    void addShotGun();
    void addPumpkin();

private:
    void GroundContact(const Collision& c);
    void Crosshair();
    Vec3 CameraTurned(float x, float z, float speed) const;
    void CrossFade(const char* clip);
    void SetHealthBar(float fraction);
    void Refill(int slot);
    void Die();
    Routine Footstep();

    Ref<Animation> weaponsAnimation_; // the holder's clips, found on first activation
    std::vector<Ref<Image>> crosshairPieces_; // the crosshair's images, its centre (imgTarget) first
    Ref<HudToast> toast_;             // on the HUD, so that it outlives the player's death
};

} // namespace ps::game
