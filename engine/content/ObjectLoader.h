#pragma once
// Builds scene objects from their JSON description and writes them back.
// An object: {"name", "tag", "layer", "active", "id", "position", "rotation" (Euler degrees),
// "scale", "components": [{"type": ..., fields...}], "children": [...]}.
// {"prefab": "Prefabs/Enemy", ...} instantiates a resource template with the given name,
// placement, tag, layer, active flag and component field overrides (matched by type).
#include <string>

#include "engine/content/TypeRegistry.h"

namespace ps {

class ObjectLoader {
public:
    // Builds one object (and its children) under `parent`. Hooks run when the world's batch ends;
    // call inside World::BeginBatch/EndBatch and run ctx.RunFixups() before EndBatch.
    static SceneObject* Build(const Json& desc, SceneObject* parent, LoadContext& ctx);
    // A whole subtree back to JSON (registered components only).
    static Json Write(const SceneObject& object);
};

} // namespace ps
