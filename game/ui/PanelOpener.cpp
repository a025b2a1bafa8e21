/*
 * Turns a message into the opening of one panel, whose name is authored data read through
 * Describe.
 */
#include "game/ui/PanelOpener.h"

#include "engine/content/TypeRegistry.h"
#include "game/ui/UIManager.h"

namespace ps::game {

void PanelOpener::OpenPanel() { UIManager::Instance().ShowPanel(panelName); }

void PanelOpener::Describe(TypeBuilder<PanelOpener>& b) { b.Field("panelName", &PanelOpener::panelName); }

} // namespace ps::game
