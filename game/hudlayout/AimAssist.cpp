/*
 * Each tick casts a ray from the main camera and sets the look stick's turning factor by whether
 * it hits an enemy. The stick and camera are looked up by tag until found, then kept as handles.
 */
#include "game/hudlayout/AimAssist.h"

#include <algorithm>

#include "engine/content/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "game/combat/CombatLayers.h"
#include "game/hudlayout/PlaySettings.h"
#include "game/input/VariableJoystickShoot.h"

namespace ps::game {

bool AimAssist::IsEnemy(SceneObject* o) const {
    // The tag may sit on a parent of the collider that was hit, so the walk goes up to the root. A
    // null object gives false.
    for (Transform* t = o ? &o->transform() : nullptr; t; t = t->parent())
        if (std::find(enemyTags.begin(), enemyTags.end(), t->gameObject()->tag()) != enemyTags.end()) return true;
    return false;
}

void AimAssist::Tick() {
    // Found once each: the level's look stick and camera outlive this hook's lookups.
    if (!look_)
        if (SceneObject* s = world().FindWithTag("Shoot")) look_ = s->GetComponent<VariableJoystickShoot>();
    if (!camera_) camera_ = Ref<SceneObject>(world().FindWithTag("MainCamera"));
    VariableJoystickShoot* look = look_.Get();
    SceneObject* cam = camera_.Get();
    if (!look) return;
    onTarget_ = false;
    if (PlaySettings::Current().aimAssist && cam) {
        RaycastHit hit;
        const Transform& t = cam->transform();
        onTarget_ = Physics::Raycast(t.position(), t.forward(), range, hit, kAimMask, false) && IsEnemy(hit.object);
    }
    // Written every tick, so the factor returns to 1 as soon as the target is lost or the setting
    // is turned off.
    look->assistFactor = onTarget_ ? slowDown : 1.f;
}

void AimAssist::Describe(TypeBuilder<AimAssist>& b) {
    b.Field("slowDown", &AimAssist::slowDown).Field("range", &AimAssist::range).Field("enemyTags", &AimAssist::enemyTags);
}

} // namespace ps::game
