#pragma once
// The game's process-wide state: mode, score, level, chosen map and next scene, kill and grenade counts,
// firearm ownership and ammunition totals. Lives from the first use to the end of the process and
// survives every scene load; nothing saves it as a whole. Read and written directly by the screens,
// weapons, enemies and spawners. resetParam is the only reset and covers score, rounds, grenades and level.
#include <array>
#include <string>

#include "game/state/WeaponCatalogue.h"

namespace ps::game {

struct Static {
    static inline bool isMissionMode = true;
    static inline int score = 0;
    static inline float sensitivity = 0.5f; // mirrors the key "sensitivy"; no play code reads it
    static inline int numGrenade = kStartGrenades;
    static inline std::array<bool, kFirearmCount> hasGun = {true, true, true, true, true, true};
    static inline std::array<int, kFirearmCount> bullet = kStartBullets; // magazine plus reserve
    static inline int level = 1;
    static inline int mapCurrent = 1;
    static inline std::string sceneMissionName = "scene01a";
    static inline std::string sceneName = "scene1";
    static inline int numKilledEnemy = 0;
    static inline bool autoFire = true;

    // score 0, fresh start rounds, 3 grenades, level 1; everything else is kept.
    static void resetParam();

    // Every field back to its process-start value (a new run in tests).
    static void ResetForTests();
};

} // namespace ps::game
