/*
 * Adds up the look stick's per-frame turn into yaw and pitch angles and rebuilds the target's
 * rotation from them on each tick. OnFirstActivate finds the stick and the target and records the
 * target's starting rotation, which Tick then uses as the base for every result. Because the
 * angles are kept and the rotation is recomputed, small errors do not pile up in the quaternion.
 * The recoil angle is shared through the game session and enters only in the MouseY case.
 */
#include "game/combat/CNMouseLook.h"

#include <algorithm>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"
#include "game/input/VariableJoystickShoot.h"
#include "game/state/SaveKeys.h"
#include "game/state/Static.h"
#include "engine/platform/SaveStore.h"

namespace ps::game {

namespace {
const Vec3 kLeft{-1, 0, 0};
}

float CNMouseLook::ClampAngle(float angle, float min, float max) {
    // One turn at most is taken off before clamping: with limits -60 to 60, -370 becomes -10 and
    // stays, while 350 is not wrapped and ends at 60.
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

float CNMouseLook::SensitivityScale() {
    // A damaged stored value must not freeze or flip the view.
    const float s = Static::sensitivity;
    // Written as !(s > 0) rather than s <= 0 so that NaN, which fails every comparison, takes this
    // branch too.
    if (!(s > 0)) return kMinSensitivityScale;
    // A stored 1.0 gives 1.0 / 0.5 = 2, twice the default turn rate; from 2.0 upwards the ceiling
    // holds it at 4.
    return std::min(s / kDefaultSensitivity, kMaxSensitivityScale);
}

void CNMouseLook::OnFirstActivate() {
    // The saved setting holds in every level, whichever menu set it.
    Static::sensitivity = SaveStore::Current().GetFloat(SaveKeys::kSensitivity, kDefaultSensitivity);
    if (SceneObject* shoot = world().FindWithTag("Shoot")) joystick = shoot->GetComponent<VariableJoystickShoot>();
    if (!joystick) Log::Error("CNMouseLook: no look joystick on an object tagged \"Shoot\"");
    mainCam = world().FindWithTag("MainCamera");
    if (auto* body = owner()->GetComponent<RigidBody>()) body->freezeRotation = true;
    // Needs mainCam from the lookup above, and must come before the starting rotation is read from
    // the target.
    if (!targetTrans) targetTrans = mainCam;
    if (SceneObject* target = targetTrans.Get()) originalRotation = target->transform().localRotation();
}

void CNMouseLook::Tick() {
    SceneObject* target = targetTrans.Get();
    VariableJoystickShoot* stick = joystick.Get();
    if (!target) return;
    // The stick carries the finger, the mouse and the gamepad alike; the classic menu's sensitivity
    // scales all three (the stored default 0.5 keeps the authored speed).
    const float scale = SensitivityScale();
    float h = stick ? stick->Horizontal() * scale : 0;
    float v = stick ? stick->Vertical() * scale : 0;
    switch (axes) {
    case RotationAxes::MouseX:
        // Yaw has no limits here, so the player can keep turning round.
        currentRotationX += h;
        target->transform().SetLocalRotation(originalRotation * AngleAxis(currentRotationX, kUp));
        break;
    case RotationAxes::MouseY:
        currentRotationY = ClampAngle(currentRotationY + v, minimumY, maximumY);
        fireRateRotate = AngleAxis(fireRateValue, kLeft);
        // Recoil is multiplied in after the clamp and never stored in currentRotationY: at a pitch
        // of 60 with 5 of recoil the view stands at 65, and returns to 60 as the recoil decays.
        target->transform().SetLocalRotation(originalRotation * AngleAxis(currentRotationY, kLeft) * fireRateRotate);
        break;
    case RotationAxes::MouseXAndY:
        rotationX = ClampAngle(rotationX + h, minimumX, maximumX);
        rotationY = ClampAngle(rotationY + v, minimumY, maximumY);
        target->transform().SetLocalRotation(originalRotation * AngleAxis(rotationX, kUp) * AngleAxis(rotationY, kLeft));
        break;
    }
}

void CNMouseLook::Describe(TypeBuilder<CNMouseLook>& b) {
    b.EnumField("axes", &CNMouseLook::axes, {"MouseXAndY", "MouseX", "MouseY"})
        .Field("minimumX", &CNMouseLook::minimumX)
        .Field("maximumX", &CNMouseLook::maximumX)
        .Field("minimumY", &CNMouseLook::minimumY)
        .Field("maximumY", &CNMouseLook::maximumY)
        .Field("targetTrans", &CNMouseLook::targetTrans);
}

} // namespace ps::game
