#pragma once
// Messages of the ad behaviours that scene files call by name (button calls), declared once.
#include "engine/core/Message.h"

namespace ps::game::AdMessages {
inline constexpr MessageId<> ShowReward{"ShowReward"}; // QAutomaticPollingAd: the gift button pressed
} // namespace ps::game::AdMessages
