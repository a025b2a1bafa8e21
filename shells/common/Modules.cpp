#include "shells/common/Modules.h"

#include "engine/content/ContentSystem.h"
#include "engine/core/World.h"

namespace ps::shell {

void RegisterAllTypes() {
    static bool done = false;
    if (done) return;
    done = true;
}

void AddEngineSystems(World& world) { world.AddSystem<ContentSystem>(); }

} // namespace ps::shell
