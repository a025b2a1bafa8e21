#pragma once
// Reaching a behaviour of another screen by its registered type name with a named message, for host
// messages whose target lives in a screen built elsewhere.
#include <string_view>

#include "engine/core/Message.h"
#include "game/host/HostTargets.h"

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

// The declared form: a known target and a declared message with an argument of its type.
inline SendResult SendToFirst(World& world, HostTarget target, MessageId<> message) {
    return SendToFirst(world, target.name, message.name);
}
template <class A, class V>
    requires MessageId<A>::template MatchesArg<V>
SendResult SendToFirst(World& world, HostTarget target, MessageId<A> message, V&& arg) {
    return SendToFirst(world, target.name, message.name, MessageId<A>::Pack(arg));
}

} // namespace ps::game
