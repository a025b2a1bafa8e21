#include "game/host/HostTypes.h"

#include <string>
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "game/host/ClientIdeMessage.h"
#include "game/host/DevHostPanel.h"
#include "game/host/QOperateFunction.h"

namespace ps::game {
namespace {

std::vector<std::string> Names(std::span<const std::string> names) { return {names.begin(), names.end()}; }

} // namespace

void RegisterHostTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& r = TypeRegistry::Instance();

    r.Register<ClientIdeMessage>("ClientIdeMessage")
        .Field("width", &ClientIdeMessage::width)
        .Field("height", &ClientIdeMessage::height)
        .EnumField("initChannel", &ClientIdeMessage::initChannel, Names(ChannelNames()))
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
        .EnumField("platform", &ClientIdeMessage::platform, Names(PlatformNames()))
        .Field("safeSize", &ClientIdeMessage::safeSize);

    r.Register<DevHostPanel>("DevHostPanel")
        .Field("videoButton", &DevHostPanel::videoButton)
        .Field("channelButton", &DevHostPanel::channelButton)
        .Field("statusText", &DevHostPanel::statusText);

    r.Register<QOperateFunction>("QOperateFunction")
        .Custom(
            "entranceArr",
            [](QOperateFunction& q, const Json& j, LoadContext& ctx) {
                if (!j.is_array()) return ctx.Error("field entranceArr wants a list of true/false");
                std::vector<bool> flags;
                for (const Json& f : j) {
                    if (!f.is_boolean()) return ctx.Error("field entranceArr wants a list of true/false");
                    flags.push_back(f.get<bool>());
                }
                q.entranceArr = std::move(flags);
            },
            [](const QOperateFunction& q) {
                Json a = Json::array();
                for (bool f : q.entranceArr) a.push_back(f);
                return a;
            })
        .Field("customizeImgArr", &QOperateFunction::customizeImgArr)
        .Field("LBR", &QOperateFunction::LBR)
        .Field("RP", &QOperateFunction::RP);
}

} // namespace ps::game
