#pragma once
// Reaching a behaviour of another screen by its registered type name with a named message, for host
// messages whose target lives in a screen built elsewhere.
#include <string_view>

#include "engine/core/Message.h"

namespace ps {
class Behaviour;
class World;
} // namespace ps

namespace ps::game {

// The first live behaviour (active object, not being destroyed) of the registered type, in tree
// order over the loaded scenes; null when the type is unknown or none exists.
Behaviour* FindFirstOfType(World& world, std::string_view typeName);

enum class SendResult { Delivered, NoTarget, NoHandler };
// Sends `message` to the first behaviour of `typeName`.
SendResult SendToFirst(World& world, std::string_view typeName, std::string_view message, const MsgArg& arg = {});

} // namespace ps::game
