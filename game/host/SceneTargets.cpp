/*
 * Finds a behaviour by registered type name with a depth-first walk over the world's roots, and
 * delivers a named message to the first match. The walk runs anew for each send, so no pointer is
 * kept between calls.
 */
#include "game/host/SceneTargets.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace ps::game {
namespace {

Behaviour* FindIn(SceneObject* o, const TypeInfo& type) {
    // An inactive or dying object ends the search of its whole subtree, so its children are not
    // visited.
    if (!o->activeInHierarchy() || o->isDestroyed()) return nullptr;
    for (auto& c : o->components())
        if (!c->isDestroyed() && type.isInstance(c.get()))
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) return b;
    for (Transform* child : o->transform().children())
        if (Behaviour* b = FindIn(child->gameObject(), type)) return b;
    return nullptr;
}

} // namespace

Behaviour* FindFirstOfType(World& world, std::string_view typeName) {
    const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
    if (!type) return nullptr;
    for (Transform* root : world.roots())
        if (Behaviour* b = FindIn(root->gameObject(), *type)) return b;
    return nullptr;
}

SendResult SendToFirst(World& world, std::string_view typeName, std::string_view message, const MsgArg& arg) {
    Behaviour* b = FindFirstOfType(world, typeName);
    if (!b) return SendResult::NoTarget;
    // NoHandler means a target was found but did not accept the message; the search does not go on
    // to another one.
    return b->Receive(message, arg) ? SendResult::Delivered : SendResult::NoHandler;
}

} // namespace ps::game
