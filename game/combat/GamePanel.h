#pragma once
// The in-level HUD panel "UI/GamePanel": pause and settings buttons, and the attack, change-weapon,
// jump and run controls. Attack takes the weapon identifier (GunId, from "WeaponIndex") at the
// press; the fire dispatcher (GameScene) reads attackBool and str. The player and the weapon holder
// are looked up by name at each press, so a HUD that outlives a level works with the next one.
#include <string>
#include <vector>

#include "engine/content/TypeFwd.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/input/TouchButton.h"
#include "game/ui/BasePanel.h"

namespace ps::game {

class GamePanel : public BasePanel {
public:
    static void Describe(TypeBuilder<GamePanel>& b);
    static constexpr const char* kPanelName = "GamePanel";

    Ref<Button> pauseBtn, settingBtn;
    // Multi-touch buttons: the actions are bound to their pointer events only (the panel's
    // TouchButtonManager tints them and raises their per-finger events, which stay unbound here).
    Ref<TouchButton> Attack, ChangeWeaponBtn, JumpBtn;
    Ref<Button> RunBtn;
    Ref<Image> runLight; // lit while the run toggle is on
    std::string GunId;
    bool runbool = false;
    bool attackBool = false;
    std::string str;

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;
    void PhysicsTick() override;
    void OnDestroy() override;

    // The controls' handlers (the desktop's mouse and keys call the same ones).
    void AttackDown();
    void AttackUp();
    void ChangeWeapon();
    void Jump();
    void ToggleRun();
    // GunId = "WeaponIndex" again.
    void RefreshGunId();

private:
    void ShowRun();
    std::vector<std::pair<Ref<Button>, int>> clicks_;
    std::vector<std::pair<UiEvent<>*, int>> events_;
    std::vector<Ref<TouchButton>> eventOwners_;
};

} // namespace ps::game
