/*
 * Pairs each enemy and spawner class with its registry name in one call. Keep the calls in order,
 * since AIZombie relies on AITerroist being registered before it.
 */
#include "game/enemies/EnemyTypes.h"

#include "engine/content/TypeRegistry.h"
#include "game/enemies/AI.h"
#include "game/enemies/AIBigBoss.h"
#include "game/enemies/AITerroist.h"
#include "game/enemies/AIZombie.h"
#include "game/enemies/SpawEnemy.h"
#include "game/enemies/SpawEnemyMission.h"

namespace ps::game {

void RegisterEnemyTypes() {
    auto& r = TypeRegistry::Instance();
    r.Register<AI>("AI");
    r.Register<AITerroist>("AITerroist");
    r.Register<AIZombie>("AIZombie"); // after AITerroist, whose fields it takes
    r.Register<AIBigBoss>("AIBigBoss");
    r.Register<SpawEnemy>("SpawEnemy");
    r.Register<SpawEnemyMission>("SpawEnemyMission");
}

} // namespace ps::game
