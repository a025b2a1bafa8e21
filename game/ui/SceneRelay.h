#pragma once
// What the two relay scenes share: time runs again, every in-level and menu panel still on the
// persistent canvas is hidden (win, lost, pause, level, main, game, in that order), and the loading
// bar leads to the destination.
#include <array>
#include <string>
#include <string_view>

namespace ps::game {

inline constexpr std::array<std::string_view, 6> kRelayHiddenPanels = {"WinPanel",   "LostPanel", "PausePanel",
                                                                       "LevelPanel", "MainPanel", "GamePanel"};

// Time scale 1, the six panels hidden, then the bar; `levelLog` (when not empty) is logged and
// `destination` loaded once the bar is full.
void RelayThroughBar(std::string destination, std::string levelLog);

} // namespace ps::game
