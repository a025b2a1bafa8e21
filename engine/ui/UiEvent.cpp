#include "engine/ui/UiEvent.h"

#include "engine/core/Log.h"

namespace ps::detail {

void InvokePersistent(const PersistentCall& call, const MsgArg& value) {
    SceneObject* target = call.target.Get();
    if (!target || target->isDestroyed()) return;
    const MsgArg& arg = call.fixedArg ? call.arg : value;
    if (!target->SendNamed(call.message, arg))
        Log::Error("UI event: " + target->name() + " has no handler for '" + call.message + "'");
}

} // namespace ps::detail
