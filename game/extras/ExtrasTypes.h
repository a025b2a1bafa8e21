#pragma once

namespace ps::game {

// The radar's behaviours and the marker picture ("Extras/RadarDot").
void RegisterExtrasTypes();

} // namespace ps::game
