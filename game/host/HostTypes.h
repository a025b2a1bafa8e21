#pragma once

namespace ps::game {

// Registers the host-bridge behaviours and their fields with the type registry (once).
void RegisterHostTypes();

} // namespace ps::game
