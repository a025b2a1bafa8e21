#pragma once
// One run of the game, whatever the shell: the world, the save store, the host bridge, the
// first scene, and the frame step.
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/SaveStore.h"
#include "shells/common/Options.h"

namespace ps::shell {

class GameRuntime {
public:
    GameRuntime();
    ~GameRuntime();

    // Opens the store, sets language and seed, loads the first scene. False (with a message in
    // `error`) when the run cannot start, e.g. the scene does not exist.
    bool Start(const Options& options, HostBridge& host, std::string& error);
    // One frame of the world; queued host messages and web answers are delivered at its start.
    void Step(float dt);
    // Flushes the store. Called on every way out.
    void Shutdown();

    World& world() { return *world_; }
    SaveStore& store() { return *store_; }
    HostBridge& host() { return *host_; }
    bool quitRequested() const { return quit_; }
    void RequestQuit() { quit_ = true; }

private:
    std::unique_ptr<World> world_;
    std::unique_ptr<SaveStore> store_;
    HostBridge* host_ = nullptr;
    int traceObserver_ = -1;
    bool quit_ = false;
    bool shutDown_ = false;
};

} // namespace ps::shell
