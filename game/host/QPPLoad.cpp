/*
 * Registers Prefab as a resource name of the "template" kind.
 */
#include "game/host/QPPLoad.h"

#include "engine/content/TypeRegistry.h"

namespace ps::game {

void QPPLoad::Describe(TypeBuilder<QPPLoad>& b) { b.ResourceName("Prefab", &QPPLoad::Prefab, "template"); }

} // namespace ps::game
