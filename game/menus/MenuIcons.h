#pragma once
// The menus' icons (home, restart, play, arrows, plus, check, star, the entrance symbols), drawn from
// shapes at start-up and registered as sprites "MenuIcons/NAME", white unless they carry their own
// colours (the star), to be tinted by their image.
#include <string_view>
#include <vector>

#include "engine/platform/ImageDecode.h"

namespace ps::game {

// Every icon name, "MenuIcons/Home" and so on.
const std::vector<std::string_view>& MenuIconNames();
// The picture of one icon (RGBA, rows from the top); an unknown name gives an empty picture.
DecodedImage DrawMenuIcon(std::string_view name, int size = 128);
// Registers every icon with the sprite library, painted when first shown.
void RegisterMenuIcons();

} // namespace ps::game
