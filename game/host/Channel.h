#pragma once
// The distribution channel the host shell reports in its channel profile.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ps::game {

enum class Channel : int {
    Null = 0,
    vivo = 1,
    huawei = 2,
    huawei_o = 3,
    huawei_blank = 4,
    test = 5,
    xiaomi = 6,
    oppo = 7,
    honor = 8,
    honor_o = 9,
    douyin = 10,
    douyin_rpk = 11,
    vivo_rpk = 12,
    vivo_o_rpk = 13,
    oppo_rpk = 14,
    oppo_o_rpk = 15,
    xiaomi_rpk = 16,
    xiaomi_o_rpk = 17,
    huawei_rpk = 18,
    huawei_o_rpk = 19,
    honor_rpk = 20,
    honor_o_rpk = 21,
    google = 22,
    g233 = 23,
    wx = 24,
    ohmo = 25,
    other = 26,
};

// Names by value (index = value), as the host writes them.
std::span<const std::string> ChannelNames();
// The value of an exact name; nothing for an unknown one.
std::optional<Channel> ChannelFromName(std::string_view name);
std::string_view ToString(Channel channel);

} // namespace ps::game
