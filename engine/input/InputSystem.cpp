/*
 * Drives Input's frame step with unscaled time, once per EarlyUpdate.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace ps {

void InputSystem::EarlyUpdate() { Input::BeginFrame(world_->time().unscaledDeltaTime); }

} // namespace ps
