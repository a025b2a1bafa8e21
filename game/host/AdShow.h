#pragma once
// The advertising occasions the screens call; each sends one host command (the host decides what
// is shown), plus the language pick and the host alert that every reward text goes through.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"

namespace ps::game {

class AdShow {
public:
    AdShow() = delete;

    static void AdCom();         // "ADShowNative" "101": most reward and shop panels shown
    static void AdPause();       // AdCom, then "TestADInterstitial"
    static void AdLoad();        // "ADShowNative" "102": start and loading screens start
    static void AdLoadEnd();     // "ADShowNative" "144": start and loading screens end
    static void AdWin();         // "TestADShowNative" "103"
    static void AdLost();        // "TestADShowNative" "104"
    static void AdLevelChoose(); // "ADShowNative" "105"
    static void AdHome();        // "ADShowNative" "106"
    static void AdOther();       // "ADShowNative" "107"
    static void AdInGame();      // "ADShowNative" "108"
    static void AdInGamePause(); // "ADShowNative" "109"
    static void AdStartToGame(); // "ADShowNative" "110"
    static void AdQuit();        // "ADShowQuit"
    static void AdLogout();      // "onLogout"
    static void AdYscl();        // "YinSiZhengCe"
    static void AdMore();        // "ADShowMoreExciting"
    static void AdSideBar();     // "onShowSideCardView"
    static void AdVibShort();    // "onVibrateShort"
    static void AdVibLong();     // "onVibrateLong"

    // "ADShowAlert" with the text of the run's language.
    static void AdAlert(std::string_view chinese, std::string_view english);
    // The text of the run's language; sends nothing.
    static std::string AdFanYi(std::string_view chinese, std::string_view english);

    // On the channel answer: `action` when the channel shows its own exit, else `exitAction`.
    static void AdQuitFrom(std::function<void()> action, std::function<void()> exitAction);
    // On the channel answer: `action` only on the channel oppo.
    static void AdIsOppo(std::function<void()> action);

    // Whole days from the calendar date of `start` to that of `end` (times of day ignored).
    static int AdDayDiff(const DateTime& start, const DateTime& end);
};

} // namespace ps::game
