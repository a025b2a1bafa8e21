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

void DesktopWeaponKeys::OnDeactivate() {
    if (!mouseAttack_) return;
    mouseAttack_ = false;
    if (GamePanel* hud = Hud()) hud->AttackUp();
}

void DesktopWeaponKeys::Tick() {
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
    if (Input::GetKeyDown("p")) UIManager::Instance().ShowPanel("PausePanel");
}

} // namespace ps::game
