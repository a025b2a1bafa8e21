#pragma once
// What the menu screens share: the button sound, panels shown by name (a panel still to come is
// logged), the brawn a level start costs, the loading bar to a scene, and the scene's spawner.
#include <string>
#include <string_view>

#include "engine/core/Message.h"

namespace ps {
class World;
class SceneObject;
} // namespace ps

namespace ps::game::MenuFlow {

// "Sounds/Button" through the audio manager (nothing without one).
void PlayButton();

// Logs "show NAME" and shows the panel of that name when its resource exists (otherwise the line says "not built": the panel is
// someone else's and not built yet). True when a panel is shown.
bool ShowNamed(std::string_view name);

// One brawn for a level start. With none left the brawn panel is shown and nothing is spent.
bool SpendBrawn();

// Static.sceneName = scene, then the loading bar, which loads it when full.
void GoThroughBar(const std::string& scene);

// The level scene running now, for "LevelSceneName" (never a relay or the menu).
std::string ActiveSceneName();

// Restart: one brawn, then time runs again, the relay "LoadScene" re-enters the level stored under
// "LevelSceneName" (written here first when `writeSceneName`), and the in-game ad trigger. With no
// brawn the brawn panel opens and the time scale is left alone, so a paused level stays paused.
void Restart(bool writeSceneName);
// Home: time runs again, the relay "LoadHomeScene", the home ad trigger.
void GoHome();

// The spawner of the running level: the object "SpawEnemyMission" or "SpawEnemy", whichever the
// scene has (the mission one when both are there and the mode is mission), or null.
SceneObject* LevelSpawner(World& world);
// Sends "pauseEvent" / "continueEvent" to that spawner; false (logged) when there is none or it
// does not answer.
bool PauseSpawner(World& world);
bool ContinueSpawner(World& world);

inline constexpr MessageId<> pauseEvent{"pauseEvent"};
inline constexpr MessageId<> continueEvent{"continueEvent"};

} // namespace ps::game::MenuFlow
