#pragma once
// The game's process-wide state: mode, score, level, chosen map and next scene, kill and grenade counts,
// firearm ownership and ammunition totals. Each name is a reference into the game session, which holds
// it from the first use to the end of the process across every scene load; nothing saves it as a whole.
// Read and written directly by the screens, weapons, enemies and spawners. resetParam starts a new game
// (score, rounds, grenades and level); GameSession::Reset starts everything again.
#include <array>
#include <string>

#include "game/state/GameSession.h"
#include "game/state/WeaponCatalogue.h"

namespace ps::game {

struct Static {
    static inline bool& isMissionMode = GameSession::current.isMissionMode;
    static inline int& score = GameSession::current.run.score;
    static inline float& sensitivity = GameSession::current.sensitivity;
    static inline int& numGrenade = GameSession::current.run.numGrenade;
    static inline std::array<bool, kFirearmCount>& hasGun = GameSession::current.hasGun;
    static inline std::array<int, kFirearmCount>& bullet = GameSession::current.run.bullet;
    static inline int& level = GameSession::current.run.level;
    static inline int& mapCurrent = GameSession::current.mapCurrent;
    static inline std::string& sceneMissionName = GameSession::current.sceneMissionName;
    static inline std::string& sceneName = GameSession::current.sceneName;
    static inline int& numKilledEnemy = GameSession::current.numKilledEnemy;
    static inline bool& autoFire = GameSession::current.autoFire;

    // score 0, fresh start rounds, 3 grenades, level 1; everything else is kept.
    static void resetParam();
};

} // namespace ps::game
