#pragma once
// The types a level's player is made of and meets: rendering, physics, animation, sound, the HUD,
// the controls, the weapons and the pool's projectiles, and the enemies the level pool holds.
#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/nav/NavTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "game/combat/CombatTypes.h"
#include "game/enemies/EnemyTypes.h"
#include "game/input/GameInputTypes.h"
#include "game/ui/UiTypes.h"

namespace ps::game::test {

inline void RegisterPlayTypes() {
    RegisterRenderTypes();
    RegisterPhysicsTypes();
    RegisterAnimTypes();
    RegisterAudioTypes();
    ps::RegisterUiTypes();
    game::RegisterUiTypes();
    RegisterGameInputTypes();
    RegisterCombatTypes();
    RegisterNavTypes(); // the level pool holds the enemies
    RegisterEnemyTypes();
}

} // namespace ps::game::test
