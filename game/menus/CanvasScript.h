#pragma once
// The classic in-game canvas of a level: pause and continue (the level's own spawner stops with it,
// the HUD's touch controls go off), back to the menu, next mission, and the auto-fire toggle
// ("Toggle", a child of this object). Coming from the classic menu, the pause key P and the
// gamepad's Start pause and continue here (DesktopWeaponKeys sends "togglePause"); in the panel
// flow they open the pause panel.
#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Toggle.h"
#include "game/menus/Listeners.h"

namespace ps::game {

class CanvasScript : public Behaviour {
public:
    static void Describe(TypeBuilder<CanvasScript>& b);
    static void DeclareMessages(MessageTable& t);
    PS_MESSAGES(CanvasScript)

    Ref<SceneObject> pauseDlg;

    void OnCreate() override;
    void OnFirstActivate() override;
    void OnDestroy() override { listeners_.Clear(); }

    void clickPause();
    void clickContinue();
    void togglePause();
    void clickBackMenu();
    void clickNextMission();
    void changeAutoFire();
    void rate5Star() {}
    void submitScore() {}

    bool paused() const { return paused_; }

private:
    void SetTouchControls(bool on);
    Ref<Toggle> toggle_;
    Listeners listeners_;
    bool paused_ = false;
    bool spawnerPaused_ = false;
};

} // namespace ps::game
