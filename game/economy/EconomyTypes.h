#pragma once

namespace ps::game {

// Registers the reward dialogs with the type registry (after the UI types: they inherit BasePanel).
void RegisterEconomyTypes();

} // namespace ps::game
