/*
 * Answers the game's host commands on the desktop, either with a posted message or by opening an
 * overlay. Transmit picks the answer by command name; video results come back later through the
 * callback given to the video card, while Update advances the card and toast timers. The card and
 * the dialog share the pointer, and a press that one of them takes is remembered until its
 * release. A native ad has to be loaded before the game asks for one, or the request is merely
 * logged.
 */
#include "shells/hostshell/DesktopHostShell.h"

#include <nlohmann/json.hpp>

#include "engine/content/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Screen.h"

namespace ps::shell {

namespace {
constexpr float kVibrateSeconds = 0.15f;
} // namespace

// The video callback captures this and posts through it, so the object must stay at one address
// while a video can still finish.
DesktopHostShell::DesktopHostShell(HostShellConfig config, Callbacks callbacks)
    : config_(std::move(config)),
      callbacks_(std::move(callbacks)),
      video_([this](bool watched, const std::string& text) { Post(watched ? "callMsg" : "callFail", text); }) {}

DesktopHostShell::~DesktopHostShell() = default;

// Both members are assigned only after the last check, so a failed load leaves an earlier record
// and its server in place.
bool DesktopHostShell::LoadNativeAd(const std::string& file, std::string& error) {
    std::string text;
    if (!Paths::ReadFile(file, text)) return error = "cannot read the native ad " + file, false;
    std::string parseError;
    std::optional<nlohmann::json> record = ParseJsonText(text, parseError);
    if (!record || !record->is_object())
        return error = file + " is not a JSON object" + (record ? "" : " (" + parseError + ")"), false;
    // The folder is what precedes the last slash: ads/one.json serves from ads, and a bare
    // one.json from the current directory.
    const size_t slash = file.find_last_of('/');
    auto server = std::make_unique<PictureServer>(slash == std::string::npos ? "." : file.substr(0, slash));
    if (!server->Ok()) return error = "cannot open a loopback port for the native ad's pictures", false;
    // Plain file names become addresses on the loopback server; web addresses stay as they are.
    auto rewrite = [&](nlohmann::json& v) {
        if (!v.is_string()) return;
        const std::string name = v.get<std::string>();
        if (PictureServer::IsServableName(name)) v = server->Url(name);
    };
    // A missing or wrongly typed list, item or picture field is passed over without an error, and
    // the rest of the record is still sent.
    if (auto list = record->find("adList"); list != record->end() && list->is_array())
        for (nlohmann::json& item : *list) {
            if (!item.is_object()) continue;
            if (auto icon = item.find("icon"); icon != item.end()) rewrite(*icon);
            if (auto pics = item.find("imgUrlList"); pics != item.end() && pics->is_array())
                for (nlohmann::json& p : *pics) rewrite(p);
        }
    nativeAd_ = record->dump();
    // The server is kept as a member because the rewritten addresses in the record point to it.
    pictureServer_ = std::move(server);
    return true;
}

UiRect DesktopHostShell::ScreenRect() { return {0, 0, float(Screen::width()), float(Screen::height())}; }

void DesktopHostShell::Transmit(std::string_view nameView, std::string_view textView) {
    const std::string name(nameView), text(textView);
    if (name == "ADShowVideo" || name == "TestADShowVideo") {
        video_.Request(text);
    } else if (name == "ADShowAlert") {
        toast_.Show(text);
    } else if (name == "onChannelInfo") {
        // The full profile once; later requests reuse it, as the contract allows.
        Post("callChannel", profileSent_ ? std::string() : config_.channelProfile);
        // From the second request on, the answer is still posted but with empty text, so the game
        // gets a reply each time.
        profileSent_ = true;
    } else if (name == "CustomizeImg") {
        // The request's text comes back in front of the separator, followed by the picture as
        // Base64.
        Post("callImgArr", text + "_Qvr_" + config_.startImageBase64);
    } else if (name == "YinSiZhengCeVal") {
        Post("callYSVal", config_.privacyText);
    } else if (name == "ADShowQuit") {
        dialog_.Open("退出游戏? Quit the game?", "确定要离开游戏吗?\nDo you really want to leave?",
                     {{"取消 Cancel", {}, false},
                      {"退出 Quit", [this] {
                           // Callbacks may be left empty, as in a headless bot run, and calling an
                           // empty std::function throws.
                           if (callbacks_.quit) callbacks_.quit();
                       }, true}});
    } else if (name == "ADShowNative" && !nativeAd_.empty()) {
        Post("ADDetailsShow", "");
        Post("callNaviteData", nativeAd_);
    } else if (name == "onVibrateShort") {
        Vibrate();
    } else if (name == "onLogout") {
        dialog_.Open("退出登录 Log out", "已退出登录。\nYou have been logged out.", {});
    } else if (name == "YinSiZhengCe") {
        dialog_.Open("隐私政策 Privacy policy",
                     config_.privacyText == "-1" ? "隐私政策页面 / The privacy policy page" : config_.privacyText, {});
    } else if (name == "ADShowMoreExciting") {
        dialog_.Open("更多精彩 More games", "更多游戏敬请期待。\nMore games are coming soon.", {});
    } else if (name == "onReqOperate" && text == "1" && !config_.operateType.empty()) {
        // The menu has started: the event chosen on the command line is switched on.
        Post("callAcceptOperate", config_.operateType);
    } else if (name == "onShowSideCardView") {
        dialog_.Open("侧边栏 Side bar", "从侧边栏进入游戏可以领取奖励。\nStart the game from the side bar to collect rewards.",
                     {});
    } else {
        // Known commands whose condition fails also end here, such as ADShowNative with no record
        // loaded or onReqOperate with a text other than 1.
        Log::Info("host shell: " + name + (text.empty() ? std::string() : " " + text));
    }
}

// The view shakes only if there is no rumble callback or it returns false, so a working gamepad
// never gets both.
void DesktopHostShell::Vibrate() {
    if (callbacks_.rumble && callbacks_.rumble(kVibrateSeconds)) return;
    if (callbacks_.shake) callbacks_.shake(kVibrateSeconds);
    else Log::Info("host shell: vibrate");
}

void DesktopHostShell::Update(float realDt) {
    const int w = Screen::width(), h = Screen::height();
    // The first call only records the size. A later change from 800x600 to 1024x768 posts
    // 1024_768.
    if (seenWidth_ > 0 && (w != seenWidth_ || h != seenHeight_) && w > 0 && h > 0)
        Post("AdjustCanvasScalers", std::to_string(w) + "_" + std::to_string(h));
    // A zero size is not remembered: going from 800x600 to 0x0 and back to 800x600 posts nothing.
    if (w > 0 && h > 0) {
        seenWidth_ = w;
        seenHeight_ = h;
    }
    video_.Update(realDt);
    toast_.Update(realDt);
    if (pictureServer_) pictureServer_->Step();
}

void DesktopHostShell::Draw(UiDrawList& list) const {
    const UiRect screen = ScreenRect();
    // Painter's order: dialogs under the video card, the toast on top of everything.
    dialog_.Draw(list, screen);
    video_.Draw(list, screen);
    toast_.Draw(list, screen);
}

bool DesktopHostShell::PointerDown(float x, float y) {
    const UiRect screen = ScreenRect();
    // The card is asked first, matching its place above the dialog; a press it takes never reaches
    // the dialog.
    pointerCaptured_ = video_.PointerDown(x, y, screen) || dialog_.PointerDown(x, y, screen);
    return pointerCaptured_;
}

bool DesktopHostShell::PointerUp(float x, float y) {
    const UiRect screen = ScreenRect();
    // Read before the reset, so a release that neither overlay wants is still reported as taken
    // when its press was. Otherwise the game would see a release without a press.
    const bool captured = pointerCaptured_;
    pointerCaptured_ = false;
    if (video_.PointerUp(x, y, screen)) return true;
    if (dialog_.PointerUp(x, y, screen)) return true;
    return captured;
}

} // namespace ps::shell
