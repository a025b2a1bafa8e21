/*
 * Fills the type registry and a world's list of systems, and gives scripted input its way into the
 * UI. RegisterAllTypes does its work once per process, while AddEngineSystems runs for each world
 * and also installs two hooks. One is SetStickByTag, which moves a virtual stick found by tag; the
 * other finds the screen point where a scripted tap lands.
 */
#include "shells/common/Modules.h"

#include <algorithm>
#include <vector>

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
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "shells/common/RecordedInput.h"
#include "shells/common/ShellHooks.h"
#include "game/economy/EconomyTypes.h"
#include "game/extras/ExtrasTypes.h"
#include "game/combat/CombatTypes.h"
#include "game/enemies/EnemyTypes.h"
#include "game/host/HostTypes.h"
#include "game/hudlayout/HudLayoutTypes.h"
#include "game/input/GameInputTypes.h"
#include "game/menus/MenuTypes.h"
#include "game/prizes/PrizeTypes.h"
#include "game/settings/SettingsTypes.h"
#include "game/ui/UiTypes.h"

namespace ps::shell {
namespace {

// A scripted stick value works like a finger held on the stick: pressed at the centre of its
// base and dragged to the value; 0 0 lifts it.
bool SetStickByTag(const std::string& tag, float x, float y, std::string& why) {
    World* w = World::Current();
    SceneObject* o = w ? w->FindWithTag(tag) : nullptr;
    Joystick* stick = o ? o->GetComponentInChildren<Joystick>() : nullptr;
    if (!stick) {
        why = "no active stick tagged " + tag;
        return false;
    }
    LayoutRect* bg = stick->background.Get();
    Canvas* canvas = bg ? bg->canvas() : nullptr;
    if (!bg || !canvas) {
        why = "the stick tagged " + tag + " has no background on a canvas";
        return false;
    }
    // The position and size read below come from the layout, so this has to run before them.
    if (UiSystem* ui = w->GetSystem<UiSystem>()) ui->EnsureFresh();
    // The sticks a script holds down (a position-driven press has no pointer of its own).
    static std::vector<Ref<Joystick>> held;
    // The list is static and outlives scenes, so refs that no longer lead to a stick are dropped
    // before the search.
    std::erase_if(held, [](const Ref<Joystick>& r) { return !r; });
    auto it = std::find(held.begin(), held.end(), Ref<Joystick>(stick));
    Vec3 c = bg->transform().position();
    if (x == 0 && y == 0) {
        // Only a stick in `held` is released, so 0 0 on one that was never pressed changes nothing
        // and still succeeds.
        if (it != held.end()) {
            stick->Release();
            held.erase(it);
        }
        return true;
    }
    // The press happens once, at the first nonzero value; later values only drag, until 0 0 ends
    // the hold.
    if (it == held.end()) {
        stick->Press({c.x, c.y});
        held.emplace_back(stick);
    }
    // Half the size times the canvas scale is the radius on screen: a 200x200 background at scale
    // 1.5 gives 150. The value 0.5, 1 then drags to c.x + 75, c.y - 150; y is subtracted because a
    // positive stick y points to smaller screen y.
    Vec2 radius = bg->size() * 0.5f * canvas->scaleFactor();
    stick->Drag({c.x + x * radius.x, c.y - y * radius.y});
    return true;
}

} // namespace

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
    game::RegisterEconomyTypes();
    game::RegisterPrizeTypes();
    game::RegisterSettingsTypes();
    game::RegisterExtrasTypes();
    game::RegisterEnemyTypes();
    game::RegisterMenuTypes();
    game::RegisterHudLayoutTypes();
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
    // SetStickByTag looks up the current world at each call and keeps no pointer to `world`, so
    // installing it again for a later world is harmless.
    SetStickSetter(SetStickByTag);
    // Scripted taps press the centre of the object's rectangle.
    SetScreenPointOf([](SceneObject* o, Vec2& p) {
        auto* r = o->GetComponent<LayoutRect>();
        if (!r) return false;
        if (UiSystem* ui = o->world().GetSystem<UiSystem>()) ui->EnsureFresh();
        Vec2 c[4];
        r->GetScreenCorners(c);
        // Opposite corners average to the middle, even for a rotated rectangle: (100, 40) and
        // (300, 80) give (200, 60).
        p = (c[0] + c[2]) * 0.5f;
        return true;
    });
}

} // namespace ps::shell
