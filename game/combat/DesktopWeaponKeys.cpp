#include "game/combat/DesktopWeaponKeys.h"

#include "engine/input/Input.h"
#include "game/combat/DesktopControls.h"
#include "game/combat/GamePanel.h"
#include "game/ui/UIManager.h"

namespace ps::game {

GamePanel* DesktopWeaponKeys::Hud() {
    auto* hud = dynamic_cast<GamePanel*>(UIManager::Instance().GetPanel(GamePanel::kPanelName));
    return hud && hud->owner()->activeInHierarchy() ? hud : nullptr;
}

SceneObject* DesktopWeaponKeys::ClassicCanvas() {
    SceneObject* c = classicCanvas_.Get();
    return c && c->activeInHierarchy() ? c : nullptr;
}

void DesktopWeaponKeys::PauseKey() {
    if (SceneObject* classic = ClassicCanvas()) {
        classic->SendNamed("togglePause");
        return;
    }
    // The pause panel over a running level; pressed again while it is up, the key does nothing
    // (its own buttons continue).
    if (Hud() && !UIManager::Instance().IsAlive("PausePanel")) UIManager::Instance().ShowPanel("PausePanel");
}

void DesktopWeaponKeys::OnDeactivate() {
    if (!mouseAttack_) return;
    mouseAttack_ = false;
    if (GamePanel* hud = Hud()) hud->AttackUp();
}

void DesktopWeaponKeys::Tick() {
    if (Input::GetKeyDown("p") || Input::GetGamepadButtonDown(GamepadButton::Start)) PauseKey();
    GamePanel* hud = Hud();
    if (!hud) return;
    const bool captured = DesktopControls::pointerCaptured();
    if (mouseAttack_ && (!captured || !Input::GetMouseButton(0))) {
        mouseAttack_ = false;
        hud->AttackUp();
    }
    if (!captured) return;
    // The press that captures the pointer is not an attack: it arrives before the capture.
    if (Input::GetMouseButtonDown(0) && !mouseAttack_) {
        mouseAttack_ = true;
        hud->AttackDown();
    }
    if (Input::GetKeyDown("q") || Input::mouseScrollDelta().y != 0) hud->ChangeWeapon();
}

} // namespace ps::game
