#include "engine/ui/UiSetup.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"

namespace ps {

void InstallUiSystems(World& world) {
    if (!world.GetSystem<InputSystem>()) world.AddSystem<InputSystem>();
    if (!world.GetSystem<TweenSystem>()) world.AddSystem<TweenSystem>();
    if (!world.GetSystem<UiSystem>()) world.AddSystem<UiSystem>();
    if (!world.GetSystem<EventSystem>()) world.AddSystem<EventSystem>();
}

} // namespace ps
