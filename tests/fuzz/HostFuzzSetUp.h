#pragma once
// What a fuzz target that drives the host receiver sets up once per process: the host's types, the
// shipped assets (unless PS_ASSETS names others) and a quiet log.
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "game/host/HostTypes.h"

namespace ps::game::fuzz {

// True on the first call only, so a target can add its own set-up after it.
inline bool SetUpHostFuzzOnce() {
    static bool done = false;
    if (done) return false;
    done = true;
    RegisterHostTypes();
    if (!std::getenv("PS_ASSETS")) Paths::SetAssets(PS_ASSETS_DIR);
    Log::SetQuiet(true);
    return true;
}

} // namespace ps::game::fuzz
