#pragma once
// The world the panel benchmarks run in: the UI systems, an in-memory store, a fake host that
// answers every panel's inset request at once (so no answer piles up on the receiver) and a scene
// holding only the host receiver, and the types every panel is made of. Header only: the benchmarks
// that use it link the UI and host modules themselves.
#include <memory>

#include "engine/content/ContentSystem.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Paths.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/platform/FakeHost.h"
#include "engine/platform/SaveStore.h"
#include "engine/audio/AudioTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiSetup.h"
#include "engine/ui/UiTypes.h"
#include "game/host/HostTypes.h"
#include "game/ui/UiTypes.h"

namespace ps::bench {

// Registered before the world's scene loads; a benchmark adds the types of its own panels.
inline void RegisterPanelTypes() {
    RegisterAudioTypes();
    RegisterRenderTypes();
    ps::RegisterUiTypes();
    game::RegisterHostTypes();
    game::RegisterUiTypes();
}

struct PanelBenchWorld {
    World world;
    FakeHost host;
    std::unique_ptr<SaveStore> store = SaveStore::Open(":memory:");

    PanelBenchWorld() {
        Paths::SetAssets(PS_ASSETS_DIR);
        Screen::SetSize(1280, 720);
        world.MakeCurrent();
        world.AddSystem<ContentSystem>();
        InstallUiSystems(world);
        SaveStore::SetCurrent(store.get());
        HostBridge::SetCurrent(&host);
        host.AutoAnswer("onChannelInfo", "callChannel", "", FakeHost::Timing::Immediate);
        Json scene = {{"objects", Json::array({{{"name", "ClientIdeMessage"},
                                                {"components", Json::array({{{"type", "ClientIdeMessage"}}})}}})}};
        SceneLoader::LoadNow("bench", -1, scene);
        world.Frame(1 / 60.f);
    }
    ~PanelBenchWorld() {
        HostBridge::SetCurrent(nullptr);
        SaveStore::SetCurrent(nullptr);
    }
    PanelBenchWorld(const PanelBenchWorld&) = delete;
    PanelBenchWorld& operator=(const PanelBenchWorld&) = delete;
};

} // namespace ps::bench
