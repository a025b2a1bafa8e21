/*
 * Brings one run up and takes it down in a fixed order. Start makes the store current, then the
 * host bridge, then the world with its types and systems, and loads the first scene last, so the
 * scene's objects find all of these in place. Step only advances the world, whose OutsideMessages
 * system pumps the host and polls the web answers. Shutdown also cleans up after a Start that
 * failed midway.
 */
#include "shells/common/GameRuntime.h"

#include <cstdio>

#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/UserPaths.h"
#include "engine/platform/WebRequests.h"
#include "shells/common/Modules.h"

namespace ps::shell {
namespace {

// Delivers what came from outside (host messages, web answers) as the first thing of a frame,
// inside it: a handler that loads a scene or destroys objects then gets the frame's deferred
// destruction like any tick, and finishes before its own object goes.
class OutsideMessages : public System {
public:
    explicit OutsideMessages(HostBridge& host) : host_(host) {}
    int order() const override { return -2000; } // before input and the UI read the frame
    void EarlyUpdate() override {
        host_.Pump();
        WebRequests::Poll();
    }

private:
    HostBridge& host_;
};

} // namespace

GameRuntime::GameRuntime() = default;

GameRuntime::~GameRuntime() { Shutdown(); }

bool GameRuntime::Start(const Options& o, HostBridge& host, std::string& error) {
    if (!o.assets.empty()) Paths::SetAssets(o.assets);
    if (!o.lang.empty()) DeviceLanguage::SetOverride(o.lang);
    // The fixed fallback makes runs without a seed begin with the same random sequence.
    Random::Seed(o.seed ? *o.seed : 20261229u);

    std::string save = o.savePath.empty() ? UserPaths::DefaultStorePath() : o.savePath;
    store_ = SaveStore::Open(save);
    SaveStore::SetCurrent(store_.get());

    host_ = &host;
    HostBridge::SetCurrent(host_);
    if (o.traceHost) {
        traceObserver_ = host.AddObserver([](HostBridge::Direction d, std::string_view name, std::string_view text) {
            std::printf("host%c %.*s%s%.*s\n", d == HostBridge::Direction::Outbound ? '>' : '<', int(name.size()),
                        name.data(), text.empty() ? "" : " ", int(text.size()), text.data());
            std::fflush(stdout);
        });
    }

    world_ = std::make_unique<World>();
    world_->MakeCurrent();
    RegisterAllTypes();
    AddEngineSystems(*world_);
    world_->AddSystem<OutsideMessages>(host);

    std::string scene = o.scene;
    if (scene.empty()) {
        const auto& build = SceneLoader::BuildList();
        if (build.empty()) {
            error = "no scenes listed in " + Paths::Assets() + "/scenes/build.json";
            return false;
        }
        scene = build.front();
    }
    if (!SceneLoader::SceneExists(scene)) {
        error = "scene not found: " + scene + " (looked in " + Paths::Assets() + "/scenes/)";
        return false;
    }
    // The name is compared too, so a load that leaves another scene in the world also counts as a
    // failure.
    if (!SceneLoader::LoadSceneNow(scene) || world_->sceneName() != scene) {
        error = "the scene " + scene + " could not be loaded (see the log above)";
        return false;
    }
    return true;
}

void GameRuntime::Step(float dt) { world_->Frame(dt); }

void GameRuntime::Shutdown() {
    // The destructor calls this as well, so a shell that has already shut down does not save
    // twice.
    if (shutDown_) return;
    shutDown_ = true;
    if (store_) store_->Save();
    WebRequests::CancelAll();
    // The world goes while the store and the bridge are still current, since its objects may use
    // either as they are destroyed.
    world_.reset();
    if (host_ && traceObserver_ >= 0) host_->RemoveObserver(traceObserver_);
    // Clears the current bridge, and below it the store, only if it is still this run's own.
    if (&HostBridge::Current() == host_) HostBridge::SetCurrent(nullptr);
    if (&SaveStore::Current() == store_.get()) SaveStore::SetCurrent(nullptr);
    store_.reset();
}

} // namespace ps::shell
