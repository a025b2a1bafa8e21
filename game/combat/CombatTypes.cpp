#include "game/combat/CombatTypes.h"

#include "engine/content/TypeRegistry.h"
#include "game/combat/CNController.h"
#include "game/combat/CNMouseLook.h"
#include "game/combat/DesktopControls.h"
#include "game/combat/PlayerControl.h"

namespace ps::game {

// Each type describes its own fields (Describe, next to the class).
void RegisterCombatTypes() {
    auto& r = TypeRegistry::Instance();
    r.Register<CNController>("CNController");
    r.Register<CNMouseLook>("CNMouseLook");
    r.Register<PlayerControl>("PlayerControl");
    r.Register<DesktopControls>("DesktopControls");
}

} // namespace ps::game
