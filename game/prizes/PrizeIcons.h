#pragma once
// Pictures of the item prizes (the lucky draw's car trailer, orange truck, cargo trailer and food
// trailer) and of the skin shops' entrances, drawn in colour from shapes at start-up and registered
// as sprites "PrizeIcons/NAME".
#include <string_view>
#include <vector>

#include "engine/platform/ImageDecode.h"

namespace ps::game {

const std::vector<std::string_view>& PrizeIconNames();
// The picture of one icon (RGBA, rows from the top); an unknown name gives an empty picture.
DecodedImage DrawPrizeIcon(std::string_view name, int size = 128);
void RegisterPrizeIcons();

} // namespace ps::game
