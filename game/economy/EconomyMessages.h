#pragma once
// Messages the shops and reward dialogs send to screens they reach only by name (the main menu, the
// level list, the weapon and map selection), declared once. A screen without a
// handler ignores them.
#include "engine/core/Message.h"

namespace ps::game::EconomyMessages {
inline constexpr MessageId<> ChangeCoins{"ChangeCoins"};               // show the wallet's coins again
inline constexpr MessageId<> ChangeBrawn{"ChangeBrawn"};               // show the brawns again
inline constexpr MessageId<> SetUnLockingStatus{"SetUnLockingStatus"}; // the level list: redraw its locks
} // namespace ps::game::EconomyMessages
