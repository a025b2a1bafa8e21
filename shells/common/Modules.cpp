#include "shells/common/Modules.h"

#include "engine/anim/AnimTypes.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/EffectSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/tween/TweenSystem.h"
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
    RegisterAnimTypes();
    game::RegisterHostTypes();
    game::RegisterUiTypes();
}

void AddEngineSystems(World& world) {
    world.AddSystem<InputSystem>();
    world.AddSystem<ContentSystem>();
    world.AddSystem<TweenSystem>();
    world.AddSystem<AnimationSystem>();
    world.AddSystem<EffectSystem>();
    world.AddSystem<AudioSystem>();
    world.AddSystem<RenderSystem>();
}

} // namespace ps::shell
