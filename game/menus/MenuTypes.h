#pragma once
namespace ps::game {
// Registers the menu screens, the end-of-level panels, the loss zone and the classic canvases.
void RegisterMenuTypes();
} // namespace ps::game
