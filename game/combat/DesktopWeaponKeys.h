#pragma once
// The weapon controls of the desktop and web builds, through the HUD's own handlers: the left
// mouse button attacks while the pointer is captured, Q or the wheel changes the weapon, P pauses.
// Losing the pointer capture releases an attack the mouse was holding.
#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"

namespace ps::game {

class GamePanel;

class DesktopWeaponKeys : public Behaviour {
public:
    static void Describe(TypeBuilder<DesktopWeaponKeys>&) {}

    void Tick() override;
    void OnDeactivate() override;

private:
    static GamePanel* Hud();
    bool mouseAttack_ = false; // the mouse holds the attack down
};

} // namespace ps::game
