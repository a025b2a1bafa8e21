/*
 * Receives the host's text messages and turns them into answers, state and calls on scene objects.
 * One live instance stays across scenes and registers a handler for each name in kInbound. Answers
 * go to callbacks waiting in single slots or in first-in, first-out queues, while other messages
 * are forwarded to the first matching object in the world. The channel fields stored here feed
 * each profile, with the entrance list and default pictures kept by QOperateFunction. The object
 * also creates its helper prefabs and refits the camera and canvases after a scene load.
 */
#include "game/host/ClientIdeMessage.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/content/JsonFile.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Strings.h"
#include "engine/core/World.h"
#include "engine/platform/Base64.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/ImageDecode.h"
#include "engine/render/SpriteLibrary.h"
#include "game/host/ClientIde.h"
#include "game/host/ClientIdeSystem.h"
#include "game/host/JsonFields.h"
#include "game/host/QOperateFunction.h"
#include "game/host/SceneTargets.h"
#include "game/host/ScreenSurfaces.h"
#include "game/input/WebTouchMessages.h"

namespace ps::game {

// The one live receiver: set in OnCreate, and cleared in OnDestroy only by the object it points
// to.
Ref<ClientIdeMessage> ClientIdeMessage::Instance;
// The main camera's size as found at the last scene load, before any widening. AdjustCanvasScalers
// computes from it and not from the camera's present size, so repeated calls do not add up.
float ClientIdeMessage::OldorthographicSize = 0;

namespace {

using Inbound = void (*)(ClientIdeMessage&, const std::string&);

// The page's touches go to the live touch-input override; a scene without one ignores them.
void ToTouchInput(ClientIdeMessage& m, MessageId<std::string> id, const std::string& text) {
    SendToFirst(m.world(), WebTouchMessages::kReceiverType, id.name, MessageId<std::string>::Pack(text));
}

// The table's lambdas capture nothing, which is what lets them convert to the plain function
// pointer in call.
struct InboundEntry {
    std::string_view name;
    Inbound call;
};

// callAbPath is left out: it takes a list of texts, which a one-text host message cannot carry.
const std::array<InboundEntry, 24> kInbound = {{
    {"callMsg", [](ClientIdeMessage& m, const std::string& t) { m.callMsg(t); }},
    {"callFail", [](ClientIdeMessage& m, const std::string& t) { m.callFail(t); }},
    {"callChannel", [](ClientIdeMessage& m, const std::string& t) { m.callChannel(t); }},
    {"callImgArr", [](ClientIdeMessage& m, const std::string& t) { m.callImgArr(t); }},
    {"callRpkAdInfo", [](ClientIdeMessage& m, const std::string& t) { m.callRpkAdInfo(t); }},
    {"callBool", [](ClientIdeMessage& m, const std::string& t) { m.callBool(t); }},
    {"callYSVal", [](ClientIdeMessage& m, const std::string& t) { m.callYSVal(t); }},
    {"abMask", [](ClientIdeMessage& m, const std::string& t) { m.abMask(t); }},
    {"callAcceptOperate", [](ClientIdeMessage& m, const std::string& t) { m.callAcceptOperate(t); }},
    {"callNaviteData", [](ClientIdeMessage& m, const std::string& t) { m.callNaviteData(t); }},
    {"hideNavite", [](ClientIdeMessage& m, const std::string&) { m.hideNavite(); }},
    {"callIconNaviteData", [](ClientIdeMessage& m, const std::string& t) { m.callIconNaviteData(t); }},
    {"IconSetActive", [](ClientIdeMessage& m, const std::string& t) { m.IconSetActive(t); }},
    {"hideIconNavite", [](ClientIdeMessage& m, const std::string&) { m.hideIconNavite(); }},
    {"callSHowPP", [](ClientIdeMessage& m, const std::string& t) { m.callSHowPP(t); }},
    {"OpenPrivacyPolicy", [](ClientIdeMessage& m, const std::string& t) { m.OpenPrivacyPolicy(t); }},
    {"SetAutoVideoAd", [](ClientIdeMessage& m, const std::string& t) { m.SetAutoVideoAd(t); }},
    {"AdjustCanvasScalers", [](ClientIdeMessage& m, const std::string& t) { m.AdjustCanvasScalers(t); }},
    {"ADDetailsShow", [](ClientIdeMessage& m, const std::string&) { m.ADDetailsShow(); }},
    {"AgentVivoAd", [](ClientIdeMessage& m, const std::string& t) { m.AgentVivoAd(t); }},
    {WebTouchMessages::OnWebGLTouchStart.name,
     [](ClientIdeMessage& m, const std::string& t) { ToTouchInput(m, WebTouchMessages::OnWebGLTouchStart, t); }},
    {WebTouchMessages::OnWebGLTouchMove.name,
     [](ClientIdeMessage& m, const std::string& t) { ToTouchInput(m, WebTouchMessages::OnWebGLTouchMove, t); }},
    {WebTouchMessages::OnWebGLTouchEnd.name,
     [](ClientIdeMessage& m, const std::string& t) { ToTouchInput(m, WebTouchMessages::OnWebGLTouchEnd, t); }},
    {WebTouchMessages::OnWebGLTouchCancel.name,
     [](ClientIdeMessage& m, const std::string& t) { ToTouchInput(m, WebTouchMessages::OnWebGLTouchCancel, t); }},
}};

// Built from kInbound, so it must stay below it and follows the table without a second list to
// maintain.
const std::array<std::string_view, kInbound.size()> kInboundNames = [] {
    std::array<std::string_view, kInbound.size()> names{};
    for (size_t i = 0; i < kInbound.size(); ++i) names[i] = kInbound[i].name;
    return names;
}();

// The casts to unsigned char are needed because std::tolower is undefined for negative char
// values, which bytes of UTF-8 text can be.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// A decimal integer with optional surrounding blanks and sign; the whole text must be used.
bool ParseDecimal(std::string_view text, int& out) {
    // std::from_chars accepts neither blanks nor a leading plus, so both are removed first. " +12
    // " gives 12, while "12x" and a number too large for int are refused and leave out unchanged.
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    int v = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || ptr != text.data() + text.size()) return false;
    out = v;
    return true;
}

// One decimal is always printed, so 1024 by 576 reads "(1024.0, 576.0)".
std::string FormatResolution(const Vec2& v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.1f, %.1f)", double(v.x), double(v.y));
    return buf;
}

// The queue must not be empty, since front() on an empty queue is undefined; callers test that
// first. An empty callback still uses up its place in the queue.
template <class Queue, class Arg>
void AnswerOldest(Queue& queue, const Arg& arg) {
    // Taken out before the call: a callback that asks again (and is answered at once) must find
    // its new request, not itself.
    auto callback = std::move(queue.front());
    queue.pop_front();
    if (callback) callback(arg);
}

// The slot is cleared before the call, so a callback that stores a new request in it does not lose
// that request afterwards. Callers check that the slot is filled.
template <class Slot, class Arg>
void AnswerSlot(Slot& slot, const Arg& arg) {
    auto callback = std::move(slot);
    slot = nullptr;
    callback(arg);
}

} // namespace

// Also covers an object that goes away without OnDestroy. After OnDestroy both steps do nothing,
// because the bridge pointer is null and the listener id is -1.
ClientIdeMessage::~ClientIdeMessage() {
    UnregisterInbound();
    if (loadedListener_ >= 0) SceneLoader::RemoveLoadedListener(loadedListener_);
}

std::span<const std::string_view> ClientIdeMessage::InboundNames() { return kInboundNames; }

// A second receiver, such as one from a scene loaded again, destroys its own object and leaves
// before live_ is set. It therefore registers nothing and sends no "onReady".
void ClientIdeMessage::OnCreate() {
    ClientIdeMessage* current = Instance.Get();
    if (current && current != this && !current->isDestroyed()) {
        Log::Info("销毁自身");
        world().Destroy(gameObject());
        return;
    }
    Log::Info("赋值自身instance");
    Instance = this;
    live_ = true;
    world().KeepAcrossScenes(gameObject());
    // Before "onReady", so that a host answering at once finds the handlers.
    RegisterInbound();

    // These come before "onReady" too: the QOperate prefab is there for callChannel, which needs a
    // QOperateFunction for the entrance list, and the host may answer at once.
    QPPDetailsShow();
    QOperateDynmically();
    AdIconShow();

    // Drops the authored values, so an empty channel message that arrives before any profile is
    // answered with these.
    initChannel = Channel::Null;
    showSideCard = showMail = moreGames = ysclBtn = showAdIcon = showLogout = false;
    platform = Platform::Null;
    safeSize = 0;
    mail.clear();

    ClientIdeSystem::Control(ClientIde::Ready);
}

// Does nothing for a rejected duplicate, and the id test keeps the listener from being added
// twice. The lambda holds a Ref, so a scene load after this object is gone finds null.
void ClientIdeMessage::OnFirstActivate() {
    if (!live_ || loadedListener_ >= 0) return;
    loadedListener_ = SceneLoader::AddLoadedListener([self = Ref<ClientIdeMessage>(this)](const std::string&) {
        if (ClientIdeMessage* m = self.Get()) m->OnSceneLoaded();
    });
}

void ClientIdeMessage::OnDestroy() {
    // A rejected duplicate has nothing to undo and must leave the live receiver's registration
    // alone.
    if (!live_) return;
    live_ = false;
    UnregisterInbound();
    if (loadedListener_ >= 0) SceneLoader::RemoveLoadedListener(loadedListener_);
    loadedListener_ = -1;
    if (Instance.Get() == this) Instance.Reset();
}

void ClientIdeMessage::RegisterInbound() {
    // Remembered so that UnregisterInbound can tell whether the bridge has been replaced since.
    bridge_ = &HostBridge::Current();
    for (const InboundEntry& e : kInbound) {
        // The handler captures a Ref instead of this, so a message arriving after the receiver is
        // gone is ignored.
        bridge_->On(std::string(e.name), [self = Ref<ClientIdeMessage>(this), call = e.call](const std::string& text) {
            if (ClientIdeMessage* m = self.Get()) call(*m, text);
        });
    }
}

void ClientIdeMessage::UnregisterInbound() {
    // Only the bridge that is still in use: a bridge that was replaced may already be gone.
    if (!bridge_ || &HostBridge::Current() != bridge_) {
        bridge_ = nullptr;
        return;
    }
    // Handlers are removed by name, over the same table that registered them.
    for (const InboundEntry& e : kInbound) bridge_->Off(e.name);
    bridge_ = nullptr;
}

// The new scene's camera size has to be stored first, because the refit computes from it. Without
// a main camera size the old value stays. The empty text means the current screen size is used.
void ClientIdeMessage::OnSceneLoaded() {
    float size = 0;
    if (ScreenSurfaces::Current().MainOrthographicSize(world(), size)) OldorthographicSize = size;
    AdjustCanvasScalers({});
}

QOperateFunction* ClientIdeMessage::FindOperate() const { return world().FindObjectOfType<QOperateFunction>(); }

// ---- inbound messages ----

void ClientIdeMessage::callMsg(const std::string& text) {
    Log::Info("接收成功");
    // An empty message is no answer: the waiting callback stays in its slot.
    if (!text.empty() && Action) AnswerSlot(Action, true);
}

void ClientIdeMessage::callFail(const std::string& reason) {
    Log::Info("err：" + reason);
    // Uses the same slot as callMsg, so a request gets either true or false, and whichever comes
    // first empties the slot.
    if (Action) AnswerSlot(Action, false);
}

// Reads a profile into the fields and then answers one waiting request from them. Empty text skips
// the reading and answers with the values already held. A failed read logs its reason and returns
// before the queue is touched, so the request keeps waiting.
void ClientIdeMessage::callChannel(const std::string& text) {
    if (text.empty()) {
        Log::Info("使用默认参数");
    } else {
        std::string error;
        const std::optional<nlohmann::json> parsed = ParseJsonText(text, error);
        if (!parsed || !parsed->is_object()) {
            Log::Error("callChannel: the channel profile is not a JSON object" + (parsed ? "" : " (" + error + ")"));
            return;
        }
        const nlohmann::json& j = *parsed;
        // Captures error by reference, so it logs the text as it stands at the time of the call.
        auto fail = [&error] { Log::Error("callChannel: " + error); };
        using namespace json_fields;

        std::string name;
        if (!ReadText(j, "channelName", name, error, "Null")) return fail();
        // Names must match exactly, including case: "oppo" is found, "Oppo" is refused.
        auto channel = ChannelFromName(name);
        if (!channel) {
            error = "unknown channel name '" + name + "'";
            return fail();
        }
        initChannel = *channel;
        if (!ReadText(j, "mail", mail, error)) return fail();
        if (!ReadBool(j, "moreGames", moreGames, error)) return fail();
        if (!ReadBool(j, "ysclBtn", ysclBtn, error)) return fail();
        if (!ReadBool(j, "showMail", showMail, error)) return fail();
        if (!ReadBool(j, "showAdIcon", showAdIcon, error)) return fail();
        if (!ReadBool(j, "showExit", showExit, error)) return fail();
        if (!ReadBool(j, "showLogout", showLogout, error)) return fail();
        if (!ReadText(j, "platform", name, error, "Null")) return fail();
        auto plat = PlatformFromName(name);
        if (!plat) {
            error = "unknown platform name '" + name + "'";
            return fail();
        }
        platform = *plat;
        if (!ReadBool(j, "showSideCard", showSideCard, error)) return fail();
        if (!ReadInt(j, "safeSize", safeSize, error)) return fail();
        std::string entrance;
        if (!ReadText(j, "entrance", entrance, error)) return fail();
        QOperateFunction* op = FindOperate();
        if (!op) {
            error = "no QOperateFunction to keep the entrance list";
            return fail();
        }
        // For example "true_false_true" becomes a list of true, false, true.
        op->entranceArr = StringToBoolList(entrance, '_');
        if (!ReadText(j, "SCIauthor", SCIauthor, error)) return fail();
        if (!ReadText(j, "SCInumber", SCInumber, error)) return fail();
        if (!ReadInt(j, "AGE", AGE, error)) return fail();
    }

    // A profile that nobody asked for is still stored above and serves later answers.
    if (ActionCh.empty()) return;
    QOperateFunction* op = FindOperate();
    if (!op) {
        Log::Error("callChannel: no QOperateFunction holds the entrance list; the request keeps waiting");
        return;
    }
    // The arguments are positional with many bools in a row; keep them in the order of the
    // ChannelObj constructor.
    const ChannelObj profile(initChannel, platform, op->entranceArr, moreGames, ysclBtn, showMail, showAdIcon,
                             showLogout, showExit, showSideCard, safeSize, AGE, mail, SCIauthor, SCInumber);
    // One message answers one request, the oldest; others wait for their own message.
    AnswerOldest(ActionCh, profile);
}

// The message is a decimal index, the separator and Base64 picture data. Nothing after the
// separator asks for the default picture of that index: "2_Qvr_" answers with customizeImgArr[1].
void ClientIdeMessage::callImgArr(const std::string& text) {
    constexpr std::string_view kSeparator = "_Qvr_";
    const size_t sep = text.find(kSeparator);
    if (sep == std::string::npos) {
        Log::Error("callImgArr: the answer has no \"_Qvr_\" separator");
        return;
    }
    int index = 0;
    const std::string_view head = std::string_view(text).substr(0, sep);
    if (!ParseDecimal(head, index)) {
        Log::Error("callImgArr: '" + std::string(head) + "' is not a decimal index");
        return;
    }
    const std::string_view data = std::string_view(text).substr(sep + kSeparator.size());
    if (!data.empty()) {
        // Two kinds of bad data are told apart. Text that is not Base64 fails here and leaves the
        // request waiting, while bytes that are no readable picture give a null picture, which is
        // passed on as the answer.
        Result<PictureRef> picture = ConvertFromBase64(data);
        if (!picture) {
            Log::Error("callImgArr: " + picture.error());
            return;
        }
        if (ActionIMG.empty()) {
            Log::Error("callImgArr: no picture request is waiting");
            return;
        }
        PictureRef answer = picture.value();
        if (answer) {
            // Drawable by name like the built-in pictures. One name per screen that asks (the indices of
            // the default pictures) and one for any other index: a newer picture replaces the older one
            // instead of piling up, whatever indices the host sends.
            const QOperateFunction* op = FindOperate();
            // With five default pictures, index 3 is named "HostPicture/3" and index 9
            // "HostPicture/other".
            const bool known = op && index >= 1 && size_t(index) <= op->customizeImgArr.size();
            auto named = std::make_shared<Picture>(*answer);
            named->sprite = "HostPicture/" + (known ? std::to_string(index) : std::string("other"));
            SpriteLibrary::Instance().Register(named->sprite, *named->image);
            answer = std::move(named);
        }
        AnswerOldest(ActionIMG, answer);
        return;
    }
    QOperateFunction* op = FindOperate();
    if (!op) {
        Log::Error("callImgArr: no QOperateFunction holds the default pictures");
        return;
    }
    // Indices count from 1, so 0 is refused here before index - 1 is used below.
    if (index < 1 || size_t(index) > op->customizeImgArr.size()) {
        Log::Error("callImgArr: there is no default picture " + std::to_string(index));
        return;
    }
    if (ActionIMG.empty()) {
        Log::Error("callImgArr: no picture request is waiting");
        return;
    }
    // A default picture carries only its sprite name; no image data is set.
    auto picture = std::make_shared<Picture>();
    picture->sprite = op->customizeImgArr[size_t(index - 1)];
    AnswerOldest(ActionIMG, PictureRef(std::move(picture)));
    Log::Info("没有自定义图片使用默认参数");
}

void ClientIdeMessage::callRpkAdInfo(const std::string& json) {
    // There are three outcomes: an error for text that cannot be read, a success without a record,
    // and a record. Only the record answers a request.
    auto info = RpkADInfo::FromJson(json);
    if (!info) {
        Log::Error("callRpkAdInfo: " + info.error());
        return;
    }
    if (!info.value()) {
        Log::Info("未获取到参数");
        return;
    }
    if (ActionRpkAd.empty()) {
        Log::Error("callRpkAdInfo: no ad-parameters request is waiting");
        return;
    }
    AnswerOldest(ActionRpkAd, *info.value());
}

void ClientIdeMessage::callBool(const std::string& text) {
    if (ActionBool.empty()) {
        Log::Error("callBool: no shortcut request is waiting");
        return;
    }
    // Only the exact text "true" counts as true; "True", "1" and empty text all give false.
    AnswerOldest(ActionBool, text == "true");
}

void ClientIdeMessage::callYSVal(const std::string& text) {
    if (text.empty()) Log::Info("没有接收到参数");
    // Empty text is logged but still answers the request, so the callback has to cope with it.
    if (ActionString) AnswerSlot(ActionString, text);
}

// Not reachable by a host message, as it has no entry in kInbound; it is called directly with the
// list.
void ClientIdeMessage::callAbPath(const std::vector<std::string>& paths) {
    if (ActionAb) AnswerSlot(ActionAb, paths);
}

void ClientIdeMessage::abMask(const std::string& text) {
    // The text is passed on unread. Anything but a delivery is logged as an error.
    if (SendToFirst(world(), HostTargets::QADMask, HostTargetMessages::Show, text) != SendResult::Delivered)
        Log::Error("abMask: no QADMask in the loaded scenes");
}

void ClientIdeMessage::callAcceptOperate(const std::string& type) {
    QOperateFunction* op = FindOperate();
    if (!op) {
        Log::Error("callAcceptOperate: no QOperateFunction in the loaded scenes");
        return;
    }
    op->AcceptOperate(type);
}

namespace {

// The native-ad payload: false (and the log lines) when there is nothing to hand on.
bool ReadNativePayload(const std::string& json, const char* noRecordText, const char* what) {
    // Checks the payload only: the caller forwards the original text, and the parsed value is
    // dropped. Empty text and JSON null mean that no ad was loaded and are logged as information,
    // while broken JSON or a value that is not an object is an error.
    Log::Info("接受到调用命令================>");
    if (json.empty()) {
        Log::Info(noRecordText);
        return false;
    }
    std::string error;
    const std::optional<nlohmann::json> parsed = ParseJsonText(json, error);
    if (!parsed) {
        Log::Error(std::string(what) + ": the native-ad data is not valid JSON (" + error + ")");
        return false;
    }
    const nlohmann::json& j = *parsed;
    if (j.is_null()) {
        Log::Info(noRecordText);
        return false;
    }
    if (!j.is_object()) {
        Log::Error(std::string(what) + ": the native-ad data is not a JSON object");
        return false;
    }
    return true;
}

} // namespace

void ClientIdeMessage::callNaviteData(const std::string& json) {
    if (!ReadNativePayload(json, "原生加载失败", "callNaviteData")) return;
    // A missing view is only logged as information, since the ad view exists only after
    // ADDetailsShow has created it.
    if (SendToFirst(world(), HostTargets::ADCanvasInfo, HostTargetMessages::showNativeAD, json) == SendResult::NoTarget)
        Log::Info("请添加广告预制体");
}

void ClientIdeMessage::hideNavite() {
    if (SendToFirst(world(), HostTargets::ADCanvasInfo, HostTargetMessages::onCallNativeClose) == SendResult::NoTarget)
        Log::Info("请添加广告预制体");
}

void ClientIdeMessage::callIconNaviteData(const std::string& json) {
    if (!ReadNativePayload(json, "原生ICON加载失败", "callIconNaviteData")) return;
    // Carries the same message as callNaviteData; only the receiving type differs, so the icon
    // view and the full-size view are filled independently.
    if (SendToFirst(world(), HostTargets::ADCanvasIconInfo, HostTargetMessages::showNativeAD, json) == SendResult::NoTarget)
        Log::Info("请添加广告预制体");
}

void ClientIdeMessage::IconSetActive(const std::string& text) {
    // The text is turned into 1 or 0 because the message carries a number. Anything other than
    // exactly "true" hides the icon.
    if (SendToFirst(world(), HostTargets::ADCanvasIconInfo, HostTargetMessages::setIconShow,
                    text == "true" ? 1 : 0) != SendResult::Delivered)
        Log::Error("IconSetActive: no ADCanvasIconInfo in the loaded scenes");
}

void ClientIdeMessage::hideIconNavite() {
    if (SendToFirst(world(), HostTargets::ADCanvasIconInfo, HostTargetMessages::onCallNativeClose) == SendResult::NoTarget)
        Log::Info("请添加ICON广告预制体");
}

void ClientIdeMessage::callSHowPP(const std::string& text) {
    // Only "jump" goes straight to the game; any other text, empty included, shows the policy.
    const MessageId<> op = text == "jump" ? HostTargetMessages::openGame : HostTargetMessages::showPPScene;
    if (SendToFirst(world(), HostTargets::QPrivacyPolicy, op) != SendResult::Delivered)
        Log::Error("callSHowPP: no QPrivacyPolicy in the loaded scenes");
}

void ClientIdeMessage::OpenPrivacyPolicy(const std::string&) { SceneLoader::LoadScene("QPrivacyPolicy"); }

void ClientIdeMessage::SetAutoVideoAd(const std::string& seconds) {
    // The seconds are handed on as text; this method does not check that they are a number.
    if (SendToFirst(world(), HostTargets::QAutomaticPollingAd, HostTargetMessages::OnChengeShow, seconds) != SendResult::Delivered)
        Log::Error("SetAutoVideoAd: no QAutomaticPollingAd in the loaded scenes");
}

// Takes "WIDTH_HEIGHT", such as "1920_1080", or empty text for the current screen size. Both
// numbers must parse, or nothing is changed.
void ClientIdeMessage::AdjustCanvasScalers(const std::string& size) {
    int w = Screen::width();
    int h = Screen::height();
    if (!size.empty()) {
        const size_t sep = size.find('_');
        if (sep == std::string::npos || !ParseDecimal(std::string_view(size).substr(0, sep), w) ||
            !ParseDecimal(std::string_view(size).substr(sep + 1), h)) {
            Log::Error("AdjustCanvasScalers: '" + size + "' is not WIDTH_HEIGHT");
            return;
        }
    }
    // A zero side would make the aspect infinite or undefined and the camera size with it.
    if (w <= 0 || h <= 0 || width <= 0 || height <= 0) {
        Log::Error("AdjustCanvasScalers: screen " + std::to_string(w) + "x" + std::to_string(h) + " and design " +
                   std::to_string(width) + "x" + std::to_string(height) + " must all be positive");
        return;
    }
    const float aspect = float(w) / float(h);
    const float design = float(width) / float(height);
    ScreenSurfaces& surfaces = ScreenSurfaces::Current();
    float current = 0;
    if (surfaces.MainOrthographicSize(world(), current)) {
        // Keeps the design width in view on narrower screens. With a 1920x1080 design and size 5,
        // a 1024x768 screen gives 1.778 * 5 / 1.333, about 6.67, which is used. A 2400x1080 screen
        // gives 4, so the size stays at 5 and the view never gets shorter than the scene's own.
        const float candidate = design * OldorthographicSize / aspect;
        surfaces.SetMainOrthographicSize(world(), candidate > OldorthographicSize ? candidate : OldorthographicSize);
    }
    surfaces.ForEachCanvasScaler(world(), [&](const ScreenSurfaces::Scaler& scaler) {
        // A screen narrower than the design gets 0; one of the same shape or wider gets 1. The
        // pointer may be null, in which case only the resolution is logged.
        if (scaler.matchWidthOrHeight) *scaler.matchWidthOrHeight = aspect < design ? 0.0f : 1.0f;
        Log::Info("Canvas ReferenceResolution: " + FormatResolution(scaler.referenceResolution));
    });
}

void ClientIdeMessage::ADDetailsShow() {
    // One view: a second ADDetailsShow reuses the live one instead of stacking another over it.
    if (SceneObject* live = gameObject()->Find("AdCanvas"); live && !live->isDestroyed()) return;
    // A prefab that does not exist and one that cannot be created end in the same log line, and
    // the receiver carries on without the view.
    if (!Resources::Exists("Prefabs/AdCanvas") || !Resources::Instantiate("Prefabs/AdCanvas", gameObject()))
        Log::Error("没有添加广告UI!");
}

void ClientIdeMessage::AdIconShow() {
    // Called once, from OnCreate, so unlike ADDetailsShow it does not look for a live view first.
    if (!Resources::Exists("Prefabs/AdIconCanvas") || !Resources::Instantiate("Prefabs/AdIconCanvas", gameObject()))
        Log::Error("无法加载资源 Prefabs/AdIconCanvas");
}

void ClientIdeMessage::AgentVivoAd(const std::string&) {}

// ---- other operations ----

void ClientIdeMessage::QPPDetailsShow() {
    if (!Resources::Exists("Prefabs/DPrivacyPolicy") || !Resources::Instantiate("Prefabs/DPrivacyPolicy", gameObject()))
        Log::Error("没有添加隐私政策UI!");
}

void ClientIdeMessage::QOperateDynmically() {
    if (!Resources::Exists("Prefabs/QOperate") || !Resources::Instantiate("Prefabs/QOperate", gameObject()))
        Log::Error("无法加载资源 Prefabs/QOperate");
}

// Each piece gives exactly one entry, so positions in the list match positions in the text. An
// unreadable piece is logged and becomes false instead of being dropped: "true_x_true" gives true,
// false, true. A separator at the end adds one more false, for the empty piece after it.
std::vector<bool> ClientIdeMessage::StringToBoolList(std::string_view input, char splitter) {
    std::vector<bool> out;
    if (input.empty()) return out;
    size_t start = 0;
    while (true) {
        const size_t end = input.find(splitter, start);
        // On the last piece there is no further separator, so the rest of the text is taken; the
        // loop ends after that piece is stored.
        const std::string_view piece = input.substr(start, end == std::string_view::npos ? input.npos : end - start);
        const std::string_view word = Trim(piece);
        if (EqualsNoCase(word, "true")) {
            out.push_back(true);
        } else if (EqualsNoCase(word, "false")) {
            out.push_back(false);
        } else {
            Log::Error("无法将字符串 '" + std::string(piece) + "' 转换为布尔值");
            out.push_back(false);
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return out;
}

// Fails only for text that is not Base64. Data that decodes but is no usable picture is a success
// holding null, and callers must test the pointer as well as the result.
Result<PictureRef> ClientIdeMessage::ConvertFromBase64(std::string_view base64String) {
    auto bytes = Base64::Decode(base64String);
    if (!bytes) return Result<PictureRef>::Fail("the picture data is not Base64: " + bytes.error());
    auto image = ImageDecode::Decode(bytes.value());
    if (!image) {
        Log::Warning("ConvertFromBase64: the data is no PNG or JPEG picture: " + image.error());
        return Result<PictureRef>::Ok(nullptr);
    }
    auto picture = std::make_shared<Picture>();
    picture->image = std::make_shared<const DecodedImage>(std::move(image).value());
    // The middle of the picture, in fractions of its size.
    picture->pivot = {0.5f, 0.5f};
    return Result<PictureRef>::Ok(PictureRef(std::move(picture)));
}

void ClientIdeMessage::Describe(TypeBuilder<ClientIdeMessage>& b) {
    // Copies the name tables into vectors. Using the tables that also parse the host's profile
    // keeps the authored enum names and the host's names the same.
    auto names = [](std::span<const std::string> n) { return std::vector<std::string>(n.begin(), n.end()); };
    b.Field("width", &ClientIdeMessage::width)
        .Field("height", &ClientIdeMessage::height)
        .EnumField("initChannel", &ClientIdeMessage::initChannel, names(ChannelNames()))
        .Field("mail", &ClientIdeMessage::mail)
        .Field("AGE", &ClientIdeMessage::AGE)
        .Field("SCIauthor", &ClientIdeMessage::SCIauthor)
        .Field("SCInumber", &ClientIdeMessage::SCInumber)
        .Field("showMail", &ClientIdeMessage::showMail)
        .Field("moreGames", &ClientIdeMessage::moreGames)
        .Field("ysclBtn", &ClientIdeMessage::ysclBtn)
        .Field("showAdIcon", &ClientIdeMessage::showAdIcon)
        .Field("showLogout", &ClientIdeMessage::showLogout)
        .Field("showExit", &ClientIdeMessage::showExit)
        .Field("showSideCard", &ClientIdeMessage::showSideCard)
        .EnumField("platform", &ClientIdeMessage::platform, names(PlatformNames()))
        .Field("safeSize", &ClientIdeMessage::safeSize);
}

} // namespace ps::game
