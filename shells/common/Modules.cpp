#include "shells/common/Modules.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "game/host/HostTypes.h"
#include "game/ui/UiTypes.h"

namespace ps::shell {

void RegisterAllTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    // Engine first: game types inherit and reference engine types.
    RegisterAudioTypes();
    RegisterRenderTypes();
    game::RegisterHostTypes();
    game::RegisterUiTypes();
}

void AddEngineSystems(World& world) {
    world.AddSystem<ContentSystem>();
    world.AddSystem<AudioSystem>();
    world.AddSystem<RenderSystem>();
}

} // namespace ps::shell
