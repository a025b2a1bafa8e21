#include "game/state/Static.h"

namespace ps::game {

void Static::resetParam() {
    score = 0;
    bullet = kStartBullets;
    numGrenade = kStartGrenades;
    level = 1;
}

void Static::ResetForTests() {
    resetParam();
    isMissionMode = true;
    sensitivity = 0.5f;
    hasGun.fill(true);
    mapCurrent = 1;
    sceneMissionName = "scene01a";
    sceneName = "scene1";
    numKilledEnemy = 0;
    autoFire = true;
}

} // namespace ps::game
