#pragma once
// The scene names the flow loads by name.
#include <string_view>

namespace ps::game::SceneNames {
inline constexpr std::string_view kPrivacy = "QPrivacyPolicy";
inline constexpr std::string_view kMenu = "menu";
inline constexpr std::string_view kLoadScene = "LoadScene";
inline constexpr std::string_view kLoadHomeScene = "LoadHomeScene";
inline constexpr std::string_view kLoading = "loading";

// The relays and the loading scene lead on to another scene: never a destination of their own.
inline bool IsRelay(std::string_view name) { return name == kLoadScene || name == kLoadHomeScene || name == kLoading; }
} // namespace ps::game::SceneNames
