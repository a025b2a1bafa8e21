#pragma once
// The sound resource paths the game plays through BKMusic, each named once.
#include <array>
#include <string_view>

namespace ps::game::SoundPaths {

inline constexpr std::string_view kMenuBg = "Sounds/menubg";          // the music, menus and levels alike
inline constexpr std::string_view kButton = "Sounds/Button";          // every panel button
inline constexpr std::string_view kWin = "Sounds/Win";                // win panel shown
inline constexpr std::string_view kLost = "Sounds/Lost";              // lost panel shown
inline constexpr std::string_view kMp5Fire = "Sounds/Mp5Fire";        // pistol, twin guns, rifles; explosions
inline constexpr std::string_view kShotGunFire = "Sounds/shotGunFire"; // shotgun shot
inline constexpr std::string_view kKnife = "Sounds/knife";            // knife attack
inline constexpr std::string_view kFDBtn = "Sounds/FDBtn";            // lucky-bag buttons
inline constexpr std::string_view kSoundsFolder = "Sounds/";          // + a voice name of talkVoiceRes

// Every effect played by path (the music apart).
inline constexpr std::array<std::string_view, 7> kEffects = {kButton,      kWin,   kLost, kMp5Fire,
                                                             kShotGunFire, kKnife, kFDBtn};

} // namespace ps::game::SoundPaths
