/*
 * A plain value whose defaults describe an unknown channel with every option off.
 * ClientIdeMessage::callChannel fills one from its stored fields, and the channel callbacks read
 * it.
 */
#pragma once
// The channel profile as handed to the game's screens: a fresh record for every answer.
#include <string>
#include <vector>

#include "game/host/Channel.h"
#include "game/host/Platform.h"

namespace ps::game {

struct ChannelObj {
    Channel initChannel = Channel::Null;
    std::string mail;
    bool moreGames = false;
    bool ysclBtn = false;
    bool showMail = false;
    bool showAdIcon = false;
    bool showLogout = false;
    bool showExit = false;
    bool showSideCard = false;
    Platform platform = Platform::Null;
    std::vector<bool> entranceArr;
    std::string SCIauthor;
    std::string SCInumber;
    int AGE = 0;
    int safeSize = 0;

    ChannelObj() = default;
    // Seven bools and then two ints stand side by side, so swapped arguments still compile; check
    // the order at each call.
    ChannelObj(Channel initChannel, Platform platform, std::vector<bool> entranceArr, bool moreGames, bool ysclBtn,
               bool showMail, bool showAdIcon, bool showLogout, bool showExit, bool showSideCard, int safeSize, int AGE,
               std::string mail, std::string SCIauthor, std::string SCInumber);

    // Compares member by member, so a newly added field takes part without further work.
    bool operator==(const ChannelObj&) const = default;
};

} // namespace ps::game
