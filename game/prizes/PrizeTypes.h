#pragma once
namespace ps::game {
// The prize screens' behaviours (after the UI types: every panel inherits BasePanel).
void RegisterPrizeTypes();
} // namespace ps::game
