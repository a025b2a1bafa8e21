#include "tests/fuzz/ReceiverFuzzEntry.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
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
#include "tests/fuzz/HostFuzzSetUp.h"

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
struct Once {
    std::shared_ptr<bool> called = std::make_shared<bool>(false);
    void operator()(Args...) const {
        if (*called) Fail("a callback was called twice");
        *called = true;
    }
};

void LeaveCallbacksWaiting(ClientIdeMessage& r) {
    if (!r.Action) ClientIdeSystem::Control("ADShowVideo", "Coins", true, Once<bool>());
    if (r.ActionCh.empty()) ClientIdeSystem::Control("onChannelInfo", Once<const ChannelObj&>());
    if (r.ActionIMG.empty()) ClientIdeSystem::Control("CustomizeImg", 1, Once<PictureRef>());
    if (r.ActionRpkAd.empty()) ClientIdeSystem::Control("getAdInfo", Once<const RpkADInfo&>());
    if (r.ActionBool.empty()) ClientIdeSystem::Control("onHasShortcutInstalled", "", Once<bool>());
    if (!r.ActionString) ClientIdeSystem::Control("YinSiZhengCeVal", Once<const std::string&>());
}

// A request of ours that is still waiting, never answered, is what LeaveCallbacksWaiting would make
// again at the next input's first message: it may stay. Anything else waiting is dropped.
template <class... Args>
bool StillFresh(const std::function<void(Args...)>& callback) {
    const auto* once = callback.template target<Once<Args...>>();
    return once && !*once->called;
}
template <class Callback>
void KeepFresh(Callback& slot) {
    if (!StillFresh(slot)) slot = nullptr;
}
template <class Callback>
void KeepFresh(std::deque<Callback>& queue) {
    if (queue.size() != 1 || !StillFresh(queue.front())) queue.clear();
}

// The receiver's scene, loaded once and put back after every input: loading it for every input held
// the fuzzer to a few hundred inputs a second. An input that changed more than the receiver's own
// fields (objects made or destroyed, routines left running, another scene) gets a fresh load.
// Putting it back at the end of the input, not at the start of the next, means each input frees what
// it made: libFuzzer reruns an input that leaves more allocations than it found, and then runs a
// leak check over the whole heap, which took a fifth of the time.
class Session {
public:
    FakeHost host;
    Surfaces surfaces;

    World& Begin() {
        HostBridge::SetCurrent(&host);
        ScreenSurfaces::SetCurrent(&surfaces);
        if (!world_) Load();
        world_->MakeCurrent();
        return *world_;
    }
    void End() {
        host.Pump(); // answers still queued belong to this input
        if (Untouched()) Reset();
        else Load();
    }

private:
    void Load() {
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
    bool Untouched() const {
        return world_->objectCount() == objects_ && world_->routineCount() == routines_ &&
               world_->sceneName() == scene_ && ClientIdeMessage::Instance.Get() != nullptr;
    }
    void Snapshot() {
        oldSize_ = ClientIdeMessage::OldorthographicSize;
        size_ = surfaces.size;
        match_ = surfaces.match;
    }
    // The receiver as the scene made it, with no channel profile; of the callbacks waiting only our own
    // unanswered requests stay (making them again for every input cost a twentieth of the time).
    void Reset() {
        ClientIdeMessage& r = *ClientIdeMessage::Instance.Get();
        KeepFresh(r.Action);
        KeepFresh(r.ActionIMG);
        KeepFresh(r.ActionCh);
        KeepFresh(r.ActionRpkAd);
        KeepFresh(r.ActionBool);
        KeepFresh(r.ActionString);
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
    SetUpHostFuzzOnce();
    static Session& session = *new Session; // never destroyed: its world outlives the loader's state
    World& world = session.Begin();
    FakeHost& host = session.host;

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
    session.End();
    return 0;
}

} // namespace ps::game::fuzz
