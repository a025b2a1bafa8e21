#pragma once
namespace ps::game {
// The settings, exit, logout and side-bar panels.
void RegisterSettingsTypes();
} // namespace ps::game
