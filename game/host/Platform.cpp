/*
 * Converts between a host platform and its text name through one table, in which a name's position
 * is the enum value.
 */
#include "game/host/Platform.h"

#include <array>

namespace ps::game {
namespace {

// The order must follow the enumerators: "Ohmo" sits at index 3 because Platform::Ohmo is 3.
const std::array<std::string, 8> kNames = {"Android", "Ios", "WebGL", "Ohmo", "Rpk", "Ohter", "Pc", "Null"};

} // namespace

std::span<const std::string> PlatformNames() { return kNames; }

std::optional<Platform> PlatformFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return Platform(int(i));
    return std::nullopt;
}

std::string_view ToString(Platform platform) {
    const int v = int(platform);
    return v >= 0 && v < int(kNames.size()) ? std::string_view(kNames[size_t(v)]) : std::string_view("?");
}

} // namespace ps::game
