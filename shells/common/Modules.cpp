#include "shells/common/Modules.h"

#include "engine/anim/AnimTypes.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/EffectSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/content/ContentSystem.h"
#include "engine/level/LevelTypes.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/UiSetup.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"
#include "shells/common/ShellHooks.h"
#include "game/combat/CombatTypes.h"
#include "game/host/HostTypes.h"
#include "game/input/GameInputTypes.h"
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
    RegisterUiTypes();
    RegisterPhysicsTypes();
    RegisterNavTypes();
    RegisterLevelTypes();
    game::RegisterHostTypes();
    game::RegisterUiTypes();
    game::RegisterGameInputTypes();
    game::RegisterCombatTypes();
}

void AddEngineSystems(World& world) {
    world.AddSystem<InputSystem>();
    world.AddSystem<ContentSystem>();
    InstallUiSystems(world); // tweens, layout, pointer events
    world.AddSystem<PhysicsWorld>();
    world.AddSystem<NavMesh>();
    world.AddSystem<AnimationSystem>();
    world.AddSystem<EffectSystem>();
    world.AddSystem<AudioSystem>();
    world.AddSystem<RenderSystem>();
    // Scripted taps press the centre of the object's rectangle.
    SetScreenPointOf([](SceneObject* o, Vec2& p) {
        auto* r = o->GetComponent<LayoutRect>();
        if (!r) return false;
        if (UiSystem* ui = o->world().GetSystem<UiSystem>()) ui->EnsureFresh();
        Vec2 c[4];
        r->GetScreenCorners(c);
        p = (c[0] + c[2]) * 0.5f;
        return true;
    });
}

} // namespace ps::shell
