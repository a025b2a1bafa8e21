/*
 * Holds the constants that callers pass to ClientIdeSystem::Control to say what the host should
 * do. The strings are the wire names themselves, odd spellings included, so a change here has to
 * be matched on the host's side. The members are static constexpr and therefore inline, so the
 * header can be included in many source files without duplicate definitions.
 */
#pragma once
// The vocabulary of the host channel: every outbound command name and the audio command numbers.
#include <string_view>

namespace ps::game {

struct ClientIde {
    // Command names.
    static constexpr std::string_view Img = "CustomizeImg";
    static constexpr std::string_view Interstitial = "ADInterstitial";
    static constexpr std::string_view Video = "ADShowVideo";
    static constexpr std::string_view NativeNt = "ADShowNativeNt";
    // AdShow sends this with an id text such as "101" that names the occasion.
    static constexpr std::string_view Native = "ADShowNative";
    static constexpr std::string_view iconNative = "showIconNavtive";
    static constexpr std::string_view ShowBanner = "showBanner";
    static constexpr std::string_view HideBanner = "hideBanner";
    static constexpr std::string_view GetADInfo = "getAdInfo";
    static constexpr std::string_view HideNative = "ADHideNative";
    static constexpr std::string_view Quit = "ADShowQuit";
    static constexpr std::string_view MoreExciting = "ADShowMoreExciting";
    static constexpr std::string_view Yscl = "YinSiZhengCe";
    static constexpr std::string_view EnterGame = "onEnterGame";
    static constexpr std::string_view vibLong = "onVibrateLong";
    static constexpr std::string_view installShortcut = "onInstallShortcut";
    static constexpr std::string_view YsclVal = "YinSiZhengCeVal";
    // The text sent along is already in the run's language; AdShow::AdAlert picks it first.
    static constexpr std::string_view Alert = "ADShowAlert";
    static constexpr std::string_view Toast = "ADShowTost";
    // A separate command from "ADShowNative": AdShow uses it for the win and lost occasions, with
    // "103" and "104".
    static constexpr std::string_view TestNative = "TestADShowNative";
    static constexpr std::string_view TestInterstitial = "TestADInterstitial";
    static constexpr std::string_view TestVideo = "TestADShowVideo";
    // Sent by ClientIdeMessage::OnCreate once its inbound handlers are registered.
    static constexpr std::string_view Ready = "onReady";
    // The host's answer comes back through ClientIdeMessage::callChannel.
    static constexpr std::string_view ChannelInfo = "onChannelInfo";
    static constexpr std::string_view Logout = "onLogout";
    static constexpr std::string_view ABPath = "onAbPath";
    static constexpr std::string_view ReqOperate = "onReqOperate";
    static constexpr std::string_view onSideBar = "onShowSideCardView";
    static constexpr std::string_view onInit = "onInit";
    static constexpr std::string_view vibShort = "onVibrateShort";
    static constexpr std::string_view hasShortcut = "onHasShortcutInstalled";
    static constexpr std::string_view isShortcut = "isStartupByShortcut";

    // Audio command numbers (positions in the host's audio command list, from 1).
    static constexpr int PlayMusic = 1;
    // The music and sound forms of each operation alternate, music on the odd numbers and sound on
    // the even ones.
    static constexpr int PlaySound = 2;
    static constexpr int SetMusic = 3;
    static constexpr int SetSound = 4;
    static constexpr int StopMusic = 5;
    static constexpr int StopSound = 6;
    static constexpr int PauseMusic = 7;
    static constexpr int PauseSound = 8;
};

} // namespace ps::game
