/*
 * Turns the screens' advertising and system events into host commands sent through
 * ClientIdeSystem::Control. Most calls send a command and return; AdQuitFrom and AdIsOppo instead
 * ask for the channel profile and decide inside the callback that receives it. The language choice
 * and the day count are local helpers.
 */
#include "game/host/AdShow.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "game/host/ClientIde.h"
#include "game/host/ClientIdeSystem.h"
#include "game/state/GameSession.h"

namespace ps::game {

namespace {
// The id travels as text and is the only thing that tells these occasions apart on the host side.
void Native(std::string_view id) { ClientIdeSystem::Control(ClientIde::Native, id); }

std::string DateText(const DateTime& d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", d.year, d.month, d.day);
    return buf;
}
} // namespace

void AdShow::AdCom() { Native("101"); }
void AdShow::AdPause() {
    AdCom();
    ClientIdeSystem::Control(ClientIde::TestInterstitial);
}
void AdShow::AdLoad() { Native("102"); }
void AdShow::AdLoadEnd() { Native("144"); }
void AdShow::AdWin() { ClientIdeSystem::Control(ClientIde::TestNative, "103"); }
void AdShow::AdLost() { ClientIdeSystem::Control(ClientIde::TestNative, "104"); }
void AdShow::AdLevelChoose() { Native("105"); }
void AdShow::AdHome() { Native("106"); }
void AdShow::AdOther() { Native("107"); }
void AdShow::AdInGame() { Native("108"); }
void AdShow::AdInGamePause() { Native("109"); }
void AdShow::AdStartToGame() { Native("110"); }
void AdShow::AdQuit() { ClientIdeSystem::Control(ClientIde::Quit); }
void AdShow::AdLogout() { ClientIdeSystem::Control(ClientIde::Logout); }
void AdShow::AdYscl() { ClientIdeSystem::Control(ClientIde::Yscl); }
void AdShow::AdMore() { ClientIdeSystem::Control(ClientIde::MoreExciting); }
void AdShow::AdSideBar() { ClientIdeSystem::Control(ClientIde::onSideBar); }
void AdShow::AdVibShort() { ClientIdeSystem::Control(ClientIde::vibShort); }
void AdShow::AdVibLong() { ClientIdeSystem::Control(ClientIde::vibLong); }

std::string AdShow::AdFanYi(std::string_view chinese, std::string_view english) {
    // Any language other than Chinese gets the English text.
    return std::string(GameSession::current.language == Language::Chinese ? chinese : english);
}

void AdShow::AdAlert(std::string_view chinese, std::string_view english) {
    ClientIdeSystem::Control(ClientIde::Alert, AdFanYi(chinese, english));
}

void AdShow::AdQuitFrom(std::function<void()> action, std::function<void()> exitAction) {
    // Both actions are captured by copy, because the answer may arrive after the caller has
    // returned. An empty action is skipped.
    ClientIdeSystem::Control(ClientIde::ChannelInfo, ChannelCallback([action, exitAction](const ChannelObj& c) {
        const auto& run = c.showExit ? action : exitAction;
        if (run) run();
    }));
}

void AdShow::AdIsOppo(std::function<void()> action) {
    ClientIdeSystem::Control(ClientIde::ChannelInfo, ChannelCallback([action](const ChannelObj& c) {
        Log::Info("channel: " + std::string(ToString(c.initChannel)));
        // Only the exact channel counts: oppo_rpk and oppo_o_rpk do not run the action.
        if (c.initChannel == Channel::oppo && action) action();
    }));
}

int AdShow::AdDayDiff(const DateTime& start, const DateTime& end) {
    // Subtracts day numbers, so month lengths and leap years are covered: 2024/02/28 to 2024/03/01
    // gives 2. The result is negative when end is the earlier date.
    const int days = int(DaysFromCivil(end.year, end.month, end.day) - DaysFromCivil(start.year, start.month, start.day));
    Log::Info(DateText(end) + "-" + DateText(start) + "=" + std::to_string(days));
    return days;
}

} // namespace ps::game
