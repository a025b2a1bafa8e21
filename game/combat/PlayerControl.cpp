/*
 * Moves a character in two steps each tick: first along the input axes, then vertically onto the
 * ground found ahead. Without a mover it logs an error once and does nothing.
 */
#include "game/combat/PlayerControl.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/combat/CombatLayers.h"

namespace ps::game {

void PlayerControl::OnFirstActivate() {
    // Replaces any loaded walk value, so speed is the setting that counts. With speed 10 and run
    // 1.5, the shift frame moves at 15 and the next returns to 10.
    walk = speed;
    controller = owner()->GetComponent<CharacterMover>();
    if (!controller) Log::Error("PlayerControl: no character mover on " + owner()->name());
}

void PlayerControl::Tick() {
    CharacterMover* mover = controller.Get();
    if (!mover) return;
    float vertical = Input::GetAxis("Vertical");
    float horizontal = Input::GetAxis("Horizontal");
    if (Input::GetKeyDown("left shift")) speed *= run;
    else speed = walk;
    Transform& t = transform();
    dir = t.forward() * vertical + t.right() * horizontal;
    mover->Move(dir * speed * Time::DeltaTime());

    // Follow the ground just ahead; no ground at all counts as height 0.
    rayOrigin = t.position() + t.forward() * 2.0f;
    RaycastHit hit;
    float ground = Physics::Raycast(rayOrigin, -kUp, kMaxRayDistance, hit, kAimMask) ? hit.point.y : 0;
    // The whole height difference, closed in one move and so not scaled by frame time: at height 2
    // with ground at 3 it is +1, and with no hit it is -2.
    dirY = {0, ground - t.position().y, 0};
    mover->Move(dirY);
}

void PlayerControl::Describe(TypeBuilder<PlayerControl>& b) {
    b.Field("walk", &PlayerControl::walk).Field("run", &PlayerControl::run).Field("speed", &PlayerControl::speed);
}

} // namespace ps::game
