#pragma once
// The operate event types the host shell may accept, which are also the reward tags of the two
// lucky-bag videos, and the tags of the event objects they make (a panel's hide destroys them).
#include <string_view>

namespace ps::game::QOperate {

inline constexpr std::string_view LBR = "Lucky bag rain";
inline constexpr std::string_view RP = "Random props";
inline constexpr std::string_view kRainTag = "FDY";  // the object made for LBR
inline constexpr std::string_view kPropsTag = "FD";  // the object made for RP

} // namespace ps::game::QOperate
