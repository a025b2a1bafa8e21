#pragma once
// Turns the view with the look stick: yaw, pitch or both, clamped, with the firearms' recoil
// lifting the pitch. Which rotation an instance applies, and to which object, is set per
// instance in the level scene (yaw on the player, pitch on the camera).
#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "game/state/GameSession.h"

namespace ps::game {

class VariableJoystickShoot;

enum class RotationAxes { MouseXAndY = 0, MouseX = 1, MouseY = 2 };

class CNMouseLook : public Behaviour {
public:
    static void Describe(TypeBuilder<CNMouseLook>& b);

    RotationAxes axes = RotationAxes::MouseXAndY;
    float minimumX = -60, maximumX = 60; // yaw limits (MouseXAndY only)
    float minimumY = -60, maximumY = 60; // pitch limits
    float currentRotationX = 0;          // MouseX
    float currentRotationY = 0;          // MouseY
    float rotationX = 0, rotationY = 0;  // MouseXAndY
    Ref<SceneObject> mainCam;
    Quat originalRotation{1, 0, 0, 0};
    Ref<SceneObject> targetTrans; // the rotated object; the camera when left empty
    Quat fireRateRotate{1, 0, 0, 0};
    Ref<VariableJoystickShoot> joystick;

    // Recoil pitch in degrees, written by the firearms when they shoot and decayed by the one in hand.
    static inline float& fireRateValue = GameSession::current.fireRateValue; // in the game session

    static float ClampAngle(float angle, float min, float max);
    // The turn-rate factor of the look sensitivity (Static.sensitivity, saved as "sensitivy"):
    // 1 at the default 0.5, proportional to it, kept within a small positive floor and a ceiling.
    static constexpr float kDefaultSensitivity = 0.5f;
    static constexpr float kMinSensitivityScale = 0.1f;
    static constexpr float kMaxSensitivityScale = 4.0f;
    static float SensitivityScale();
    // The recoil's fall, called by the firearm in hand every frame: while above 0 it drops by
    // perSecond x dt (10 a second, 10.1 for the pistol), with no floor, so it settles at a small
    // value at or below 0 until the next shot.
    static void DecayFireRate(float perSecond, float dt) {
        if (fireRateValue > 0) fireRateValue -= perSecond * dt;
    }

    void OnFirstActivate() override;
    void Tick() override;
};

} // namespace ps::game
