/*
 * Converts between channel values and the names the host writes, using one table indexed by the
 * enum value.
 */
#include "game/host/Channel.h"

#include <array>

namespace ps::game {
namespace {

// The order must match the enum: "oppo" stands at index 7 because Channel::oppo is 7. A new
// channel needs its entry at the same position and a larger array size.
const std::array<std::string, 27> kNames = {
    "Null",       "vivo",       "huawei",       "huawei_o",   "huawei_blank", "test",
    "xiaomi",     "oppo",       "honor",        "honor_o",    "douyin",       "douyin_rpk",
    "vivo_rpk",   "vivo_o_rpk", "oppo_rpk",     "oppo_o_rpk", "xiaomi_rpk",   "xiaomi_o_rpk",
    "huawei_rpk", "huawei_o_rpk", "honor_rpk",  "honor_o_rpk", "google",      "g233",
    "wx",         "ohmo",       "other",
};

} // namespace

std::span<const std::string> ChannelNames() { return kNames; }

std::optional<Channel> ChannelFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return Channel(int(i));
    return std::nullopt;
}

// A value outside the table gives "?".
std::string_view ToString(Channel channel) {
    const int v = int(channel);
    return v >= 0 && v < int(kNames.size()) ? std::string_view(kNames[size_t(v)]) : std::string_view("?");
}

} // namespace ps::game
