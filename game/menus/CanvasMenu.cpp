/*
 * Runs the menu: the first activation resets the shared state, loads the stored volume and
 * sensitivity and wires the sliders, after which messages open panels or start a game. Slider
 * moves and the setVolume and setSensitivy messages end in the same handlers, which read the
 * slider themselves. Panels and sliders are looked up by object name, so renaming one in the scene
 * disconnects it.
 */
#include "game/menus/CanvasMenu.h"

#include "engine/audio/AudioListener.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "game/hudlayout/PlaySettings.h"
#include "engine/core/World.h"
#include "engine/platform/SaveStore.h"
#include "game/menus/ClassicFlow.h"
#include "game/menus/MenuFlow.h"
#include "game/menus/SelectCards.h"
#include "game/state/SaveKeys.h"
#include "game/state/Static.h"
#include "game/ui/SceneNames.h"

namespace ps::game {

namespace {
// Used for both settings while the store holds no value.
constexpr float kDefault = 0.5f;
}

// Senders address these handlers by text, so each string must match theirs exactly, including the
// spelling of setSensitivy.
void CanvasMenu::DeclareMessages(MessageTable& t) {
    t.On("clickPlayMission", &CanvasMenu::clickPlayMission);
    t.On("clickPlayEndLess", &CanvasMenu::clickPlayEndLess);
    t.On("showSetting", &CanvasMenu::showSetting);
    t.On("backMenuFromSetting", &CanvasMenu::backMenuFromSetting);
    t.On("setVolume", &CanvasMenu::setVolume);
    t.On("setSensitivy", &CanvasMenu::setSensitivy);
    t.On("showQuitDialog", &CanvasMenu::showQuitDialog);
    t.On("clickRate", &CanvasMenu::clickRate);
    t.On("clickQuit", &CanvasMenu::clickQuit);
}

void CanvasMenu::OnFirstActivate() {
    // Comes first, so that the reset cannot undo the sensitivity loaded below.
    Static::resetParam();
    SaveStore& store = SaveStore::Current();
    Static::sensitivity = store.GetFloat(SaveKeys::kSensitivity, kDefault);
    volume = store.GetFloat(SaveKeys::kVolume, kDefault); // read, not applied
    ClassicFlow::on = true;

    if (SceneObject* canvas = world().FindPath("Canvas")) quitDlg_ = Ref<SceneObject>(canvas->Find("QuitDlg"));
    if (SceneObject* canvas2 = world().FindPath("Canvas2")) setting_ = Ref<SceneObject>(canvas2->Find("Setting"));
    if (!quitDlg_) Log::Error("CanvasMenu: no Canvas/QuitDlg");
    if (!setting_) Log::Error("CanvasMenu: no Canvas2/Setting");
    // Both sliders sit under the first child of Setting. A missing one leaves its reference empty,
    // and its handler then returns early.
    SceneObject* sliders = SelectCards::Child(setting_.Get(), 0);
    if (SceneObject* s = sliders ? sliders->Find("Slider") : nullptr) volumeSlider_ = s->GetComponent<Slider>();
    if (SceneObject* s = sliders ? sliders->Find("Slider2") : nullptr) sensitivitySlider_ = s->GetComponent<Slider>();
    // The sliders start at the stored values; moving one stores it.
    if (Slider* s = volumeSlider_.Get()) s->SetValueWithoutNotify(volume);
    if (Slider* s = sensitivitySlider_.Get()) s->SetValueWithoutNotify(Static::sensitivity);
    // Attached after the starting values are set, so opening the menu neither saves nor applies
    // anything.
    listeners_.Slide(volumeSlider_.Get(), [this](float) { setVolume(); });
    listeners_.Slide(sensitivitySlider_.Get(), [this](float) { setSensitivy(); });
}

// Both modes go through the loading scene to "selectweapon" and differ only in the mission flag.
// The statics are set before the load is requested, so they are ready for whatever runs next.
void CanvasMenu::Play(bool missionMode) {
    Static::isMissionMode = missionMode;
    Static::sceneName = "selectweapon";
    SceneLoader::LoadScene(std::string(SceneNames::kLoading));
    MenuFlow::PlayButton();
}

void CanvasMenu::clickPlayMission() { Play(true); }
void CanvasMenu::clickPlayEndLess() { Play(false); }

void CanvasMenu::showSetting() { SelectCards::SetActive(setting_.Get(), true); }
void CanvasMenu::backMenuFromSetting() { SelectCards::SetActive(setting_.Get(), false); }

// Stores and applies on every slider change. Moving from 0.5 to 0.8 saves 0.8 and sets the
// listener to it; until such a change, the stored volume is only held in the field.
void CanvasMenu::setVolume() {
    Slider* s = volumeSlider_.Get();
    if (!s) return;
    volume = s->Value();
    SaveStore& store = SaveStore::Current();
    store.SetFloat(SaveKeys::kVolume, volume);
    store.Save();
    AudioListener::SetVolume(volume);
}

void CanvasMenu::setSensitivy() {
    Slider* s = sensitivitySlider_.Get();
    if (!s) return;
    Static::sensitivity = s->Value();
    SaveStore& store = SaveStore::Current();
    store.SetFloat(SaveKeys::kSensitivity, Static::sensitivity);
    // Saved before the reload, so the new value is already in both the static and the store.
    store.Save();
    PlaySettings::ReloadCurrent(); // a running level turns at the new rate at once
}

void CanvasMenu::showQuitDialog() { SelectCards::SetActive(quitDlg_.Get(), true); }
// Closes the quit dialog and does nothing else.
void CanvasMenu::clickRate() { SelectCards::SetActive(quitDlg_.Get(), false); }

// A value loaded into this field is replaced by the stored one at first activation.
void CanvasMenu::Describe(TypeBuilder<CanvasMenu>& b) { b.Field("volume", &CanvasMenu::volume); }

} // namespace ps::game
