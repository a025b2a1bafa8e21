/*
 * Registers the settings panels with the type registry by name. Each string equals the class name
 * and, for the panels whose headers are included here, its kPanelName.
 */
#include "game/settings/SettingsTypes.h"

#include "engine/content/TypeRegistry.h"
#include "game/settings/SettingPanel.h"
#include "game/settings/ExitPanel.h"
#include "game/settings/LogoutPanel.h"
#include "game/settings/SidebarPanel.h"

namespace ps::game {

void RegisterSettingsTypes() {
    auto& registry = TypeRegistry::Instance();
    registry.Register<SettingPanel>("SettingPanel");
    registry.Register<ExitPanel>("ExitPanel");
    registry.Register<LogoutPanel>("LogoutPanel");
    registry.Register<SidebarPanel>("SidebarPanel");
}

} // namespace ps::game
