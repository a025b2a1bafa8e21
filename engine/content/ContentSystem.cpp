/*
 * Moves pending resource loads on first, then scene loads, every Update.
 */
#include "engine/content/ContentSystem.h"

#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"

namespace ps {

void ContentSystem::Update() {
    Resources::Step();
    SceneLoader::Step();
}

} // namespace ps
