#pragma once
// Messages of the scene-flow behaviours called by name (delayed calls, button calls), declared once.
#include "engine/core/Message.h"

namespace ps::game::FlowMessages {
inline constexpr MessageId<> ShowAd{"ShowAd"}; // MenuScene: the operate request, 0.5 s after the menu starts
inline constexpr MessageId<> OpenPanel{"OpenPanel"}; // PanelOpener: show its panel
} // namespace ps::game::FlowMessages
