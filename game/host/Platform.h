#pragma once
// The kind of host the game runs in, as the channel profile reports it. Carried through; no screen
// branches on it.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ps::game {

enum class Platform : int {
    Android = 0,
    Ios = 1,
    WebGL = 2,
    Ohmo = 3,
    Rpk = 4,
    Ohter = 5,
    Pc = 6,
    Null = 7,
};

std::span<const std::string> PlatformNames();
std::optional<Platform> PlatformFromName(std::string_view name);
std::string_view ToString(Platform platform);

} // namespace ps::game
