#pragma once
// The classic main menu on the scene's own canvases: two play buttons through the classic loading
// scene, a settings page with the volume ("Slider") and look sensitivity ("Slider2") sliders on
// "Canvas2/Setting", and a quit dialog "Canvas/QuitDlg".
#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Slider.h"
#include "game/menus/Listeners.h"

namespace ps::game {

class CanvasMenu : public Behaviour {
public:
    static void Describe(TypeBuilder<CanvasMenu>& b);
    static void DeclareMessages(MessageTable& t);
    PS_MESSAGES(CanvasMenu)

    float volume = 0.5f;

    void OnFirstActivate() override;
    void OnDestroy() override { listeners_.Clear(); }

    void clickPlayMission();
    void clickPlayEndLess();
    void showSetting();
    void backMenuFromSetting();
    void setVolume();
    void setSensitivy();
    void showQuitDialog();
    void clickRate();
    void clickQuit() {}

private:
    void Play(bool missionMode);
    Ref<SceneObject> setting_, quitDlg_;
    Ref<Slider> volumeSlider_, sensitivitySlider_;
    Listeners listeners_;
};

} // namespace ps::game
