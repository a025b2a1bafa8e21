/*
 * Keeps one toast component per HUD object: On finds or adds it, and Show fills the label and
 * starts the routine that hides it.
 */
#include "game/ui/HudToast.h"

#include "engine/ui/Text.h"

namespace ps::game {

HudToast* HudToast::On(SceneObject* hud) {
    if (!hud) return nullptr;
    if (HudToast* toast = hud->GetComponent<HudToast>()) return toast;
    return hud->AddComponent<HudToast>();
}

void HudToast::Show(const std::string& text) {
    SceneObject* shown = label.Get();
    if (!shown) return;
    shown->SetActive(true);
    if (Text* t = shown->GetComponent<Text>()) t->text = text;
    StartRoutine(HideLater());
}

Routine HudToast::HideLater() {
    co_await WaitSeconds{kSeconds};
    // Looked up again because the label may be destroyed during the wait.
    if (SceneObject* still = label.Get()) still->SetActive(false);
}

} // namespace ps::game
