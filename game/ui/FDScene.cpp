/*
 * Passes the panel's name to the shared UIManager on first activation.
 */
#include "game/ui/FDScene.h"

#include "game/ui/UIManager.h"

namespace ps::game {

void FDScene::OnFirstActivate() { UIManager::Instance().ShowPanel("FDPanel"); }

} // namespace ps::game
