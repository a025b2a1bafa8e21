#pragma once
// The level and kill counts an end-of-level panel writes when it is shown.
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/host/AdShow.h"
#include "game/state/Static.h"

namespace ps::game {

inline void WriteEndLabels(Text* level, Text* kills, int levelShown = Static::level) {
    if (level) level->SetText(AdShow::AdFanYi("关卡 ", "Level ") + std::to_string(levelShown));
    if (kills) kills->SetText(AdShow::AdFanYi("击杀 ", "Kills ") + std::to_string(Static::numKilledEnemy));
}

} // namespace ps::game
