#include "tests/fuzz/ReceiverFuzzEntry.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"
#include "engine/platform/FakeHost.h"
#include "game/host/ClientIdeMessage.h"
#include "game/host/ClientIdeSystem.h"
#include "game/host/HostTypes.h"
#include "game/host/ScreenSurfaces.h"

namespace ps::game::fuzz {
namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "receiver fuzz: %s\n", what);
    std::abort();
}

// An orthographic camera and one canvas scaler, so screen adaptation does its arithmetic.
class Surfaces final : public ScreenSurfaces {
public:
    float size = 5, match = 0.5f;
    bool MainOrthographicSize(World&, float& out) override {
        out = size;
        return true;
    }
    void SetMainOrthographicSize(World&, float s) override { size = s; }
    void ForEachCanvasScaler(World&, const std::function<void(const Scaler&)>& visit) override {
        visit({&match, {1024, 576}});
    }
};

// Each callback remembers whether it already ran: a second call is the fault we look for.
template <class... Args>
std::function<void(Args...)> Once() {
    auto called = std::make_shared<bool>(false);
    return [called](Args...) {
        if (*called) Fail("a callback was called twice");
        *called = true;
    };
}

void LeaveCallbacksWaiting(ClientIdeMessage& r) {
    if (!r.Action) ClientIdeSystem::Control("ADShowVideo", "Coins", true, Once<bool>());
    if (r.ActionCh.empty()) ClientIdeSystem::Control("onChannelInfo", Once<const ChannelObj&>());
    if (r.ActionIMG.empty()) ClientIdeSystem::Control("CustomizeImg", 1, Once<PictureRef>());
    if (r.ActionRpkAd.empty()) ClientIdeSystem::Control("getAdInfo", Once<const RpkADInfo&>());
    if (r.ActionBool.empty()) ClientIdeSystem::Control("onHasShortcutInstalled", "", Once<bool>());
    if (!r.ActionString) ClientIdeSystem::Control("YinSiZhengCeVal", Once<const std::string&>());
}

void SetUpOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterHostTypes();
    if (!std::getenv("PS_ASSETS")) Paths::SetAssets(PS_ASSETS_DIR);
    Log::SetQuiet(true);
}

} // namespace

int FeedReceiver(const std::uint8_t* data, std::size_t size) {
    SetUpOnce();
    FakeHost host;
    HostBridge::SetCurrent(&host);
    Surfaces surfaces;
    ScreenSurfaces::SetCurrent(&surfaces);
    {
        World world;
        SceneLoader::LoadScene("QPrivacyPolicy");
        world.Frame(1 / 60.f);

        const std::string_view input(reinterpret_cast<const char*>(data), size);
        size_t start = 0;
        int messages = 0;
        while (start <= input.size() && messages < 64) {
            size_t end = input.find('\n', start);
            if (end == std::string_view::npos) end = input.size();
            const std::string_view line = input.substr(start, end - start);
            start = end + 1;
            const size_t tab = line.find('\t');
            const std::string name(line.substr(0, tab));
            const std::string text(tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1));

            if (ClientIdeMessage* r = ClientIdeMessage::Instance.Get()) LeaveCallbacksWaiting(*r);
            host.Deliver(name, text);
            world.Frame(1 / 60.f);
            ++messages;
        }
        if (host.CountSent("onReady") != 1) Fail("onReady was not sent exactly once");
    }
    ScreenSurfaces::SetCurrent(nullptr);
    HostBridge::SetCurrent(nullptr);
    return 0;
}

} // namespace ps::game::fuzz
