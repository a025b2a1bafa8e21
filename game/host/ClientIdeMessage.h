#pragma once
// The one behaviour through which the host shell talks back to the game. It lives on an object of the
// first scene, survives every scene load, receives the host's inbound messages by name (one text
// each) through the HostBridge, holds the callbacks that ClientIdeSystem registered for answers and
// the channel profile the host reported, and adapts cameras and canvas scalers after scene loads.
//
// Its children, made at creation, live as long as it does: the privacy details view (QPPDetails), the
// operate events (QOperateFunction) and the icon ad (ADCanvasIconInfo); ADDetailsShow adds the full
// native ad view (ADCanvasInfo) once.
//
// Messages aimed at behaviours of other screens (ad mask, native-ad views, consent router, automatic
// reward button) reach them by their registered type name and a named message, so those screens only
// need to register their type and declare the handler (the names and messages are declared in
// HostTargets.h):
//     abMask            -> "QADMask"             "Show"              (text)
//     callNaviteData    -> "ADCanvasInfo"        "showNativeAD"      (the record as JSON text)
//     hideNavite        -> "ADCanvasInfo"        "onCallNativeClose" (none)
//     callIconNaviteData-> "ADCanvasIconInfo"    "showNativeAD"      (the record as JSON text)
//     IconSetActive     -> "ADCanvasIconInfo"    "setIconShow"       (int: 1 show, 0 hide)
//     hideIconNavite    -> "ADCanvasIconInfo"    "onCallNativeClose" (none)
//     callSHowPP        -> "QPrivacyPolicy"      "openGame" / "showPPScene" (none; the router sits on
//                          the receiver's own object, so it is there in every scene)
//     SetAutoVideoAd    -> "QAutomaticPollingAd" "OnChengeShow"      (the seconds text; show is true)
//     OnWebGLTouchStart/Move/End/Cancel -> "QvWebGLTouchInputOverride", the same name ("id,x,y,timestamp")
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/platform/Result.h"
#include "game/host/Channel.h"
#include "game/host/HostCallbacks.h"
#include "game/host/Platform.h"

namespace ps {
class HostBridge;
}

namespace ps::game {

class QOperateFunction;

class ClientIdeMessage : public Behaviour {
public:
    static void Describe(TypeBuilder<ClientIdeMessage>& b);

    static Ref<ClientIdeMessage> Instance;

    // Callback slots and queues (filled by ClientIdeSystem, emptied by answers).
    BoolCallback Action;
    std::deque<PictureCallback> ActionIMG;
    std::deque<ChannelCallback> ActionCh;
    std::deque<RpkAdCallback> ActionRpkAd;
    std::deque<BoolCallback> ActionBool;
    TextCallback ActionString;
    PathListCallback ActionAb;

    // The stored channel profile.
    Channel initChannel = Channel::Null;
    std::string mail;
    int AGE = 0;
    std::string SCIauthor;
    std::string SCInumber;
    bool showMail = false;
    bool moreGames = false;
    bool ysclBtn = false;
    bool showAdIcon = false;
    bool showLogout = false;
    bool showExit = false;
    bool showSideCard = false;
    Platform platform = Platform::Null;
    int safeSize = 0;

    // Design resolution for screen adaptation (set in the scene; both positive).
    int width = 1024;
    int height = 576;

    static float OldorthographicSize;

    ~ClientIdeMessage() override;

    void OnCreate() override;
    void OnFirstActivate() override;
    void OnDestroy() override;

    // Inbound messages.
    void callMsg(const std::string& text);
    void callFail(const std::string& reason);
    void callChannel(const std::string& json);
    void callImgArr(const std::string& text);
    void callRpkAdInfo(const std::string& json);
    void callBool(const std::string& text);
    void callYSVal(const std::string& text);
    void callAbPath(const std::vector<std::string>& paths);
    void abMask(const std::string& text);
    void callAcceptOperate(const std::string& type);
    void callNaviteData(const std::string& json);
    void hideNavite();
    void callIconNaviteData(const std::string& json);
    void IconSetActive(const std::string& text);
    void hideIconNavite();
    void callSHowPP(const std::string& text);
    void OpenPrivacyPolicy(const std::string& ignored);
    void SetAutoVideoAd(const std::string& seconds);
    void AdjustCanvasScalers(const std::string& size);
    void ADDetailsShow();
    void AgentVivoAd(const std::string& ignored);

    // Other operations.
    void QPPDetailsShow();
    void QOperateDynmically();
    // The icon ad's canvas (ADCanvasIconInfo), a child like the two above so icon messages reach it
    // in every scene.
    void AdIconShow();
    static std::vector<bool> StringToBoolList(std::string_view input, char splitter);
    // Standard Base64 of a PNG or JPEG to a picture with its pivot at the centre. Fails on text that
    // is not Base64; bytes that are no image give a null picture.
    static Result<PictureRef> ConvertFromBase64(std::string_view base64String);

    // The names the host shell may call, as registered on the bridge.
    static std::span<const std::string_view> InboundNames();

private:
    QOperateFunction* FindOperate() const;
    void RegisterInbound();
    void UnregisterInbound();
    void OnSceneLoaded();

    HostBridge* bridge_ = nullptr;
    int loadedListener_ = -1;
    bool live_ = false;
};

} // namespace ps::game
