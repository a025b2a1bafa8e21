/*
 * Puts the four HUD layout types in the type registry under their names. The UI types go in first,
 * and the applier is installed on levels last, once its own type is registered.
 */
#include "game/hudlayout/HudLayoutTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/UiTypes.h"
#include "game/hudlayout/AimAssist.h"
#include "game/hudlayout/HudControlShape.h"
#include "game/hudlayout/HudLayoutApplier.h"
#include "game/hudlayout/HudLayoutPanel.h"

namespace ps::game {

void RegisterHudLayoutTypes() {
    RegisterUiTypes();
    auto& r = TypeRegistry::Instance();
    r.Register<HudLayoutApplier>("HudLayoutApplier");
    r.Register<HudControlShape>("HudControlShape");
    r.Register<AimAssist>("AimAssist");
    r.Register<HudLayoutPanel>(HudLayoutPanel::kPanelName);
    HudLayoutApplier::InstallOnLevels();
}

} // namespace ps::game
