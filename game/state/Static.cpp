/*
 * Starts a new game by resetting only the session's Run part.
 */
#include "game/state/Static.h"

namespace ps::game {

void Static::resetParam() { GameSession::Reset(GameSession::Scope::Game); }

} // namespace ps::game
