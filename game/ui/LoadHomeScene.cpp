/*
 * Leads to the menu on first activation, with an empty level line so none is logged.
 */
#include "game/ui/LoadHomeScene.h"

#include "game/ui/SceneNames.h"
#include "game/ui/SceneRelay.h"

namespace ps::game {

void LoadHomeScene::OnFirstActivate() { RelayThroughBar(std::string(SceneNames::kMenu), {}); }

} // namespace ps::game
