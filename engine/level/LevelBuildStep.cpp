/*
 * Connects map loading to scene loading. The installed step takes the current world and passes it
 * with the scene's settings to BuildLevelFromSettings, which reads the layout, has MapBuilder
 * create the objects, then adjusts the cameras and the player that the world holds by then.
 * Without a current world the step does nothing.
 */
#include "engine/level/LevelBuildStep.h"

#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/level/LevelMap.h"
#include "engine/level/MapBuilder.h"
#include "engine/level/MapLayout.h"
#include "engine/level/MapPalette.h"
#include "engine/render/Camera.h"

namespace ps {

SceneObject* BuildLevelFromSettings(World& world, const Json& settings) {
    auto it = settings.find("map");
    if (it == settings.end()) return nullptr;
    if (!it->is_string() || it->get<std::string>().empty()) {
        Log::Error("scene settings: \"map\" wants a map name");
        return nullptr;
    }
    // Loaded before the world is touched, so a bad map leaves no half-built level behind.
    MapLayout map;
    if (!LoadMapLayout(it->get<std::string>(), map)) return nullptr;
    size_t before = world.objectCount();
    SceneObject* level = MapBuilder::Build(world, map, MapPalette::Load(map.palette));
    Log::Info("level " + map.name + ": " + std::to_string(level->GetComponent<LevelMap>()->boxes) + " solid pieces, " +
              std::to_string(world.objectCount() - before) + " objects");
    // The map's sky and fog on every camera that draws a sky (the level's, not the overlays).
    if (map.hasSky || map.hasFog)
        for (Camera* c : world.FindObjectsOfType<Camera>(true)) {
            if (c->overlay) continue;
            if (map.hasSky) {
                c->skyTop = map.skyTop;
                c->skyHorizon = map.skyHorizon;
                // Fog in the horizon's colour lets distant geometry fade into the sky.
                c->fogColor = map.skyHorizon;
            }
            if (map.hasFog) {
                c->fogStart = map.fogStart;
                c->fogEnd = map.fogEnd;
            }
        }
    if (SceneObject* start = level->Find("PlayerStart")) {
        if (SceneObject* player = world.FindWithTag("Player")) {
            Vec3 p = player->transform().position();
            Vec3 s = start->transform().position();
            // A player authored at y = 1 over a start at y = 0 ends at y = 1; x and z come from
            // the start alone.
            player->transform().SetPosition({s.x, s.y + p.y, s.z});
        }
    }
    return level;
}

void InstallLevelBuildStep() {
    static bool installed = false;
    // A second call would otherwise add the step again and build the level twice per scene.
    if (installed) return;
    installed = true;
    SceneLoader::AddBuildStep([](const Json& settings) {
        if (World* w = World::Current()) BuildLevelFromSettings(*w, settings);
    });
}

} // namespace ps
