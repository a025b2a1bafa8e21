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

// The receiver's scene, loaded once and reset between inputs: loading it for every input held the
// fuzzer to a few hundred inputs a second. An input that changed more than the receiver's own
// fields (objects made or destroyed, routines left running, another scene) gets a fresh load.
class Session {
public:
    FakeHost host;
    Surfaces surfaces;

    void Ready() {
        HostBridge::SetCurrent(&host);
        ScreenSurfaces::SetCurrent(&surfaces);
        if (world_ && Untouched()) return Reset();
        world_.reset();
        host.ClearSent();
        surfaces = Surfaces();
        world_ = std::make_unique<World>();
        SceneLoader::LoadScene("QPrivacyPolicy");
        world_->Frame(1 / 60.f);
        if (host.CountSent("onReady") != 1) Fail("onReady was not sent exactly once");
        host.ClearSent();
        objects_ = world_->objectCount();
        routines_ = world_->routineCount();
        scene_ = world_->sceneName();
        Snapshot();
    }
    World& world() { return *world_; }

private:
    bool Untouched() const {
        return world_->objectCount() == objects_ && world_->routineCount() == routines_ &&
               world_->sceneName() == scene_ && ClientIdeMessage::Instance.Get() != nullptr;
    }
    void Snapshot() {
        oldSize_ = ClientIdeMessage::OldorthographicSize;
        size_ = surfaces.size;
        match_ = surfaces.match;
    }
    // The receiver as the scene made it: no callbacks waiting, no channel profile.
    void Reset() {
        host.Pump(); // answers still queued belong to the input before
        ClientIdeMessage& r = *ClientIdeMessage::Instance.Get();
        r.Action = {};
        r.ActionIMG.clear();
        r.ActionCh.clear();
        r.ActionRpkAd.clear();
        r.ActionBool.clear();
        r.ActionString = {};
        r.ActionAb = {};
        r.initChannel = Channel::Null;
        r.mail.clear();
        r.AGE = 0;
        r.SCIauthor.clear();
        r.SCInumber.clear();
        r.showMail = r.moreGames = r.ysclBtn = r.showAdIcon = r.showLogout = r.showExit = r.showSideCard = false;
        r.platform = Platform::Null;
        r.safeSize = 0;
        r.width = 1024;
        r.height = 576;
        ClientIdeMessage::OldorthographicSize = oldSize_;
        surfaces.size = size_;
        surfaces.match = match_;
        host.ClearSent();
    }
    std::unique_ptr<World> world_;
    size_t objects_ = 0, routines_ = 0;
    std::string scene_;
    float oldSize_ = 0, size_ = 5, match_ = 0.5f;
};

} // namespace

int FeedReceiver(const std::uint8_t* data, std::size_t size) {
    SetUpOnce();
    static Session& session = *new Session; // never destroyed: its world outlives the loader's state
    session.Ready();
    FakeHost& host = session.host;
    World& world = session.world();
    world.MakeCurrent();

    const std::string_view input(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    int messages = 0;
    while (start <= input.size() && messages < 16) {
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
    if (host.CountSent("onReady") != 0) Fail("onReady was sent again");
    return 0;
}

} // namespace ps::game::fuzz
