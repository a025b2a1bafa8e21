#pragma once
// The weapon controls of the desktop and web builds, through the HUD's own handlers: the left
// mouse button attacks while the pointer is captured, Q or the wheel changes the weapon. Losing the
// pointer capture releases an attack the mouse was holding.
// The pause keys follow one rule: P and the gamepad's Start pause and continue on the level's
// classic canvas while that canvas takes the pause and is active (a level reached through the
// classic menu); otherwise they open the pause panel.
#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace ps::game {

class GamePanel;

class DesktopWeaponKeys : public Behaviour {
public:
    static void Describe(TypeBuilder<DesktopWeaponKeys>&) {}

    // The classic canvas that takes the pause keys (it answers "togglePause"); nullptr gives them
    // back to the pause panel. A destroyed canvas lets go by itself.
    static void SetClassicCanvas(SceneObject* canvas) { classicCanvas_ = canvas; }
    // The classic canvas when it is set and active: then it, not the pause panel, takes P and Start.
    static SceneObject* ClassicCanvas();

    void Tick() override;
    void OnDeactivate() override;

private:
    static GamePanel* Hud();
    static void PauseKey();
    static inline Ref<SceneObject> classicCanvas_;
    bool mouseAttack_ = false; // the mouse holds the attack down
};

} // namespace ps::game
