#pragma once
// What every prize screen does after paying: the tip with the prize, whose get button refreshes the
// main menu's counters.
#include <functional>

#include "engine/core/Message.h"

namespace ps::game {

namespace PrizeMessages {
// Sent to the main menu's panel to rewrite its counters from the wallet; it need not handle them.
inline constexpr MessageId<> ChangeCoins{"ChangeCoins"};
inline constexpr MessageId<> ChangeBrawn{"ChangeBrawn"};
} // namespace PrizeMessages

// The main menu's coin and brawn counters (the panel is made hidden when it is not alive, so that
// the menu shows fresh counters later).
void RefreshMainCoins();
void RefreshMainCounters();

// Shows the tip with a prize of `type` (1 coins, 2 brawns) and `count`; taking it runs `then` (when
// set) and refreshes the main menu's counters.
void ShowPrizeTip(int type, int count, std::function<void()> then = {});

} // namespace ps::game
