/*
 * Passes the panel's name to the shared UIManager on first activation.
 */
#include "game/ui/FDYScene.h"

#include "game/ui/UIManager.h"

namespace ps::game {

void FDYScene::OnFirstActivate() { UIManager::Instance().ShowPanel("FDYPanel"); }

} // namespace ps::game
