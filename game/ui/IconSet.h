#pragma once
// The game's icons, drawn from shapes at start-up and registered as sprites under one name each,
// so panels name them like any picture ("Icons/Coin"). The glyph icons (pause, gear, close, lock)
// are white, to be tinted by their image; coin, brawn, gift and bow carry their own colours.
#include <array>
#include <string_view>

#include "engine/platform/ImageDecode.h"

namespace ps::game {

namespace Icons {
inline constexpr std::string_view Pause = "Icons/Pause";
inline constexpr std::string_view Gear = "Icons/Gear";
inline constexpr std::string_view Close = "Icons/Close";
inline constexpr std::string_view Gift = "Icons/Gift";
inline constexpr std::string_view Coin = "Icons/Coin";
inline constexpr std::string_view Brawn = "Icons/Brawn";
inline constexpr std::string_view Lock = "Icons/Lock";
inline constexpr std::string_view Bow = "Icons/Bow";
inline constexpr std::array<std::string_view, 8> All = {Pause, Gear, Close, Gift, Coin, Brawn, Lock, Bow};
} // namespace Icons

// The picture of one icon (RGBA, rows from the top); an unknown name gives an empty picture.
DecodedImage DrawIcon(std::string_view name, int size = 128);
// Registers every icon with the sprite library, painted when first shown (once per process is enough).
void RegisterIcons();

} // namespace ps::game
