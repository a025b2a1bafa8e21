/*
 * Pauses and resumes a level from its own canvas, and leaves it for the menu or the level choice.
 * Pausing stops the time scale, opens the dialog, turns off the HUD's touch controls and stops the
 * spawner; continuing undoes these four, with paused_ and spawnerPaused_ carrying the state
 * between presses. The auto-fire choice is loaded in OnCreate, before OnFirstActivate shows it on
 * the toggle, and each later flip is saved. Both exits set Static::sceneName before they load the
 * loading scene.
 */
#include "game/menus/CanvasScript.h"

#include <functional>

#include "engine/content/SceneLoader.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/SaveStore.h"
#include "engine/ui/CanvasGroup.h"
#include "game/combat/DesktopWeaponKeys.h"
#include "game/menus/ClassicFlow.h"
#include "game/menus/MenuFlow.h"
#include "game/state/SaveKeys.h"
#include "game/state/Static.h"
#include "game/ui/SceneNames.h"
#include "game/ui/UIManager.h"

namespace ps::game {

namespace {
constexpr const char* kTouchControls = "TouchControls";

// Searches depth first below root without testing root itself: a child's whole subtree comes
// before its next sibling, and the first match wins. A null root gives null, so SetTouchControls
// can pass in a missing HUD.
SceneObject* FindBelow(SceneObject* root, std::string_view name) {
    if (!root) return nullptr;
    for (Transform* c : root->transform().children()) {
        if (c->gameObject()->name() == name) return c->gameObject();
        if (SceneObject* found = FindBelow(c->gameObject(), name)) return found;
    }
    return nullptr;
}
} // namespace

void CanvasScript::DeclareMessages(MessageTable& t) {
    t.On("clickPause", &CanvasScript::clickPause);
    t.On("togglePause", &CanvasScript::togglePause);
    t.On("clickContinue", &CanvasScript::clickContinue);
    t.On("clickBackMenu", &CanvasScript::clickBackMenu);
    t.On("clickNextMission", &CanvasScript::clickNextMission);
    t.On("changeAutoFire", &CanvasScript::changeAutoFire);
    t.On("rate5Star", &CanvasScript::rate5Star);
    t.On("submitScore", &CanvasScript::submitScore);
}

// With nothing stored the default 1 turns auto-fire on; any stored value other than 1 reads as
// off.
void CanvasScript::OnCreate() { Static::autoFire = SaveStore::Current().GetInt(SaveKeys::kAutoFire, 1) == 1; }

void CanvasScript::OnFirstActivate() {
    if (SceneObject* t = gameObject()->Find("Toggle")) toggle_ = t->GetComponent<Toggle>();
    if (Toggle* t = toggle_.Get()) {
        // Set without notifying and before the listener is added, so showing the stored choice
        // does not run changeAutoFire and save it again.
        t->SetIsOnWithoutNotify(Static::autoFire);
        listeners_.Flip(t, [this](bool) { changeAutoFire(); });
    }
    if (SceneObject* dlg = pauseDlg.Get()) dlg->SetActive(false);
    // Coming from the classic menu, this canvas takes the pause keys (the player's desktop keys
    // send "togglePause"); in the panel flow they open the pause panel.
    if (ClassicFlow::on) DesktopWeaponKeys::SetClassicCanvas(gameObject());
}

void CanvasScript::togglePause() {
    if (paused_) clickContinue();
    else clickPause();
}

void CanvasScript::SetTouchControls(bool on) {
    BasePanel* hud = UIManager::Instance().Find("GamePanel");
    SceneObject* root = hud ? hud->gameObject() : nullptr;
    if (SceneObject* controls = FindBelow(root, kTouchControls)) {
        controls->SetActive(on);
    } else if (CanvasGroup* group = root ? root->GetComponent<CanvasGroup>() : nullptr) {
        // A HUD with no group of touch controls of its own: its whole panel, which lies on a canvas
        // above this dialog, is hidden and let go of touches.
        group->alpha = on ? 1.0f : 0.0f;
        group->interactable = on;
        group->blocksRaycasts = on;
    }
}

void CanvasScript::clickPause() {
    Time::SetTimeScale(0);
    if (SceneObject* dlg = pauseDlg.Get()) dlg->SetActive(true);
    SetTouchControls(false);
    // Only the first press records the spawner's answer. A second clickPause would otherwise
    // replace it with the answer for a spawner already stopped, and clickContinue relies on it.
    if (!paused_) spawnerPaused_ = MenuFlow::PauseSpawner(world());
    paused_ = true;
}

void CanvasScript::clickContinue() {
    if (SceneObject* dlg = pauseDlg.Get()) dlg->SetActive(false);
    Time::SetTimeScale(1);
    SetTouchControls(true);
    // Without a pause of this canvas, or when PauseSpawner returned false, the spawner is left
    // alone; the dialog, time scale and touch controls are still reset.
    if (paused_ && spawnerPaused_) MenuFlow::ContinueSpawner(world());
    paused_ = false;
    spawnerPaused_ = false;
}

void CanvasScript::clickBackMenu() {
    Time::SetTimeScale(1);
    Static::sceneName = "menu";
    SceneLoader::LoadScene(std::string(SceneNames::kLoading));
}

void CanvasScript::clickNextMission() {
    Time::SetTimeScale(1); // a paused level must not carry its stopped time into the next one
    Static::sceneName = "selectlevel";
    SceneLoader::LoadScene(std::string(SceneNames::kLoading));
    Static::resetParam();
}

void CanvasScript::changeAutoFire() {
    // The state is read from the toggle, not from the listener's argument, so the "changeAutoFire"
    // message and the listener share this path.
    Toggle* t = toggle_.Get();
    if (!t) return;
    Static::autoFire = t->isOn;
    SaveStore& store = SaveStore::Current();
    store.SetInt(SaveKeys::kAutoFire, Static::autoFire ? 1 : 0);
    store.Save();
}

void CanvasScript::Describe(TypeBuilder<CanvasScript>& b) { b.Field("pauseDlg", &CanvasScript::pauseDlg); }

} // namespace ps::game
