#include "game/host/HostTypes.h"

#include "engine/content/TypeRegistry.h"
#include "game/host/ClientIdeMessage.h"
#include "game/host/DevHostPanel.h"
#include "game/host/QOperateFunction.h"

namespace ps::game {

// Each type describes its own fields (Describe, next to the class).
void RegisterHostTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& r = TypeRegistry::Instance();
    r.Register<ClientIdeMessage>("ClientIdeMessage");
    r.Register<DevHostPanel>("DevHostPanel");
    r.Register<QOperateFunction>("QOperateFunction");
}

} // namespace ps::game
