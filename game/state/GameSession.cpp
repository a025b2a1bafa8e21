/*
 * Holds the process's one session and resets it by assigning into the same object, so references
 * to its fields stay valid.
 */
#include "game/state/GameSession.h"

#include "game/state/BrawnManager.h"

namespace ps::game {

GameSession GameSession::current;

// Defaulted here because destroying the wallet's unique_ptr needs BrawnManager complete.
GameSession::GameSession() = default;
GameSession::~GameSession() = default;
GameSession::GameSession(GameSession&&) noexcept = default;
GameSession& GameSession::operator=(GameSession&&) noexcept = default;

void GameSession::Reset(Scope scope) {
    if (scope == Scope::Game) current.run = Run{};
    else current = GameSession{};
}

} // namespace ps::game
