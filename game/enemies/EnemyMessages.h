#pragma once
// The enemies' and spawners' own messages, declared once. Enemies also receive the combat messages
// "damage" and "stopAttack" (CombatMessages.h).
#include "engine/core/Message.h"

namespace ps::game::EnemyMessages {

// To the spawners, from the pause actions.
inline constexpr MessageId<> pauseEvent{"pauseEvent"};
inline constexpr MessageId<> continueEvent{"continueEvent"};
// To the mission spawner, six seconds after a rifleman's death.
inline constexpr MessageId<> checkTotalKilledEnemy{"checkTotalKilledEnemy"};
// To the endless spawner: the level's last enemy is gone.
inline constexpr MessageId<> levelUp{"levelUp"};

} // namespace ps::game::EnemyMessages
