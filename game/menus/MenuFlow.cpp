/*
 * Shared steps behind the menu buttons: they charge brawns, set the time scale, change scene and
 * message the level's spawner. GoThroughBar keeps its target in Static::sceneName, while Restart
 * and GoHome load a relay scene directly. Restart calls SpendBrawn first, so a refused payment
 * ends there before time, save or scene is touched. PauseSpawner and ContinueSpawner share one
 * helper that finds the spawner and reports whether it answered.
 */
#include "game/menus/MenuFlow.h"

#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/SaveStore.h"
#include "game/host/AdShow.h"
#include "game/state/BrawnManager.h"
#include "game/state/SaveKeys.h"
#include "game/state/Static.h"
#include "game/ui/BKMusic.h"
#include "game/ui/LoadPanel.h"
#include "game/ui/SceneNames.h"
#include "game/ui/SoundPaths.h"
#include "game/ui/UIManager.h"

namespace ps::game::MenuFlow {

namespace {
constexpr std::string_view kMissionSpawner = "SpawEnemyMission";
constexpr std::string_view kEndlessSpawner = "SpawEnemy";
} // namespace

void PlayButton() {
    if (BKMusic* music = BKMusic::Instance()) music->PlaySound(std::string(SoundPaths::kButton));
}

bool ShowNamed(std::string_view name) {
    // The line says which screen the flow asked for, whether or not it has been built.
    if (!Resources::Exists("UI/" + std::string(name))) {
        Log::Info("show " + std::string(name) + " (not built)");
        return false;
    }
    Log::Info("show " + std::string(name));
    return UIManager::Instance().ShowPanel(name) != nullptr;
}

bool SpendBrawn() {
    BrawnManager& wallet = BrawnManager::Instance();
    const int left = wallet.Brawns();
    // Zero or less counts as empty, so spending can't push the balance below zero: 1 becomes 0,
    // and the next call is refused.
    if (left <= 0) {
        ShowNamed("BrawnPanel");
        return false;
    }
    wallet.SetBrawns(left - 1);
    return true;
}

void GoThroughBar(const std::string& scene) {
    Static::sceneName = scene;
    // The lambda holds its own copy of the name, because it may run after the caller's string is
    // gone.
    LoadThroughBar([scene] { SceneLoader::LoadScene(scene); });
}

std::string ActiveSceneName() {
    World* w = World::Current();
    return w ? w->sceneName() : std::string();
}

void Restart(bool writeSceneName) {
    if (!SpendBrawn()) return;
    Time::SetTimeScale(1);
    if (writeSceneName) {
        const std::string here = ActiveSceneName();
        // A relay or menu name would overwrite the level to return to, so in those scenes the
        // earlier stored value stays.
        if (!here.empty() && !SceneNames::IsRelay(here) && here != SceneNames::kMenu)
            SaveStore::Current().SetString(SaveKeys::kLevelSceneName, here);
    }
    SceneLoader::LoadScene(std::string(SceneNames::kLoadScene));
    AdShow::AdInGame();
}

void GoHome() {
    Time::SetTimeScale(1);
    SceneLoader::LoadScene(std::string(SceneNames::kLoadHomeScene));
    AdShow::AdHome();
}

SceneObject* LevelSpawner(World& world) {
    SceneObject* mission = world.Find(kMissionSpawner);
    SceneObject* endless = world.Find(kEndlessSpawner);
    // The mode matters only when both objects exist; with one it is ignored, and with neither the
    // last line returns null.
    if (mission && endless) return Static::isMissionMode ? mission : endless;
    return mission ? mission : endless;
}

namespace {
bool SendToSpawner(World& world, const MessageId<>& message) {
    SceneObject* spawner = LevelSpawner(world);
    if (!spawner) {
        Log::Info(std::string("no spawner in this scene for ") + std::string(message.name));
        return false;
    }
    if (!message.Send(*spawner)) {
        Log::Error(spawner->name() + " does not answer " + std::string(message.name));
        return false;
    }
    return true;
}
} // namespace

bool PauseSpawner(World& world) { return SendToSpawner(world, pauseEvent); }
bool ContinueSpawner(World& world) { return SendToSpawner(world, continueEvent); }

} // namespace ps::game::MenuFlow
