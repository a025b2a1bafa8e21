#pragma once
// Builds one object (and its children) from its JSON description the way a scene file is read: in
// one batch of the current world, its fix-ups run before the batch ends.
#include "engine/content/ObjectLoader.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/World.h"

namespace ps::test {

// The object, or null; `errors` gets the count of the reader's reported errors.
inline SceneObject* BuildObject(World& world, const Json& desc, int& errors, const char* file = "test") {
    LoadContext ctx;
    ctx.file = file;
    world.BeginBatch();
    SceneObject* o = ObjectLoader::Build(desc, nullptr, ctx);
    ctx.RunFixups();
    world.EndBatch();
    errors = ctx.errors;
    return o;
}

} // namespace ps::test
