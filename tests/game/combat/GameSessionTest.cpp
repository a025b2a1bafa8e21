/*
 * Checks how far two resets reach. The tests write through the static names of the game classes,
 * reset, and read the same names back; the first also confirms for three of them that the value
 * lands in GameSession::current. GameSession::Reset takes the run, the object references, the
 * language, the music and the wallet back to their start, while Static::resetParam restarts score,
 * level and grenades and leaves the map, weapon index, language and controller alone. Neither test
 * calls Build, so the objects referred to are made on the spot.
 */
#include <gtest/gtest.h>

#include <array>

#include "game/combat/CNController.h"
#include "game/combat/CNMouseLook.h"
#include "game/combat/WeaponManager.h"
#include "game/state/BrawnManager.h"
#include "game/state/GameSession.h"
#include "game/state/Static.h"
#include "game/ui/BKMusic.h"
#include "game/ui/LanguageManager.h"
#include "tests/game/combat/PlayerFixture.h"

namespace ps::game {
namespace {

using test::PlayerFixture;

// Every process-wide name the game uses, written through its usual name, then one reset.
class GameSessionTest : public PlayerFixture {};

TEST_F(GameSessionTest, OneResetStartsEveryPieceAgain) {
    SceneObject* player = world.CreateObject("Player");
    SceneObject* label = world.CreateObject("Label");
    Static::isMissionMode = false;
    Static::score = 70;
    // The written value has to differ from the start value, or a field the reset missed would
    // still pass: level goes 4 to 1, the wallet's tempLevelId 9 to 1.
    Static::level = 4;
    Static::bullet[2] = 1;
    Static::hasGun[1] = false;
    Static::sceneName = "selectlevel";
    Static::autoFire = false;
    CNController::ins = player->AddComponent<CNController>();
    CNController::textScore = label->AddComponent<Text>();
    CNController::rectHP = label;
    CNMouseLook::fireRateValue = 2;
    WeaponManager::currentIndexWeapon = 5;
    WeaponManager::currentWeapon = label;
    LanguageManager::mLanguage = Language::Chinese;
    LanguageManager::isLoad = true;
    BKMusic::instance = player->AddComponent<BKMusic>();
    BrawnManager* wallet = &BrawnManager::Instance();
    wallet->tempLevelId = 9;

    // The names are the session's own fields.
    EXPECT_EQ(GameSession::current.run.level, 4);
    EXPECT_EQ(GameSession::current.player.Get(), CNController::ins.Get());
    EXPECT_EQ(GameSession::current.language, Language::Chinese);

    GameSession::Reset();

    EXPECT_TRUE(Static::isMissionMode);
    EXPECT_EQ(Static::score, 0);
    EXPECT_EQ(Static::level, 1);
    EXPECT_EQ(Static::bullet, kStartBullets);
    EXPECT_TRUE(Static::hasGun[1]);
    EXPECT_EQ(Static::sceneName, "scene1");
    EXPECT_TRUE(Static::autoFire);
    // The test destroys neither object itself, so a null reference here is the work of the reset.
    EXPECT_EQ(CNController::ins.Get(), nullptr);
    EXPECT_EQ(CNController::textScore.Get(), nullptr);
    EXPECT_EQ(CNController::rectHP.Get(), nullptr);
    EXPECT_EQ(CNMouseLook::fireRateValue, 0);
    EXPECT_EQ(WeaponManager::currentIndexWeapon, 0);
    EXPECT_EQ(WeaponManager::currentWeapon.Get(), nullptr);
    EXPECT_EQ(LanguageManager::mLanguage, Language::English);
    EXPECT_FALSE(LanguageManager::isLoad);
    EXPECT_EQ(BKMusic::Instance(), nullptr);
    // The wallet is fetched again through Instance because the pointer taken before the reset may
    // no longer be valid.
    EXPECT_EQ(BrawnManager::Instance().tempLevelId, 1) << "a new wallet";
}

TEST_F(GameSessionTest, ResetParamStartsOnlyTheGame) {
    SceneObject* player = world.CreateObject("Player");
    CNController::ins = player->AddComponent<CNController>();
    Static::score = 70;
    Static::level = 4;
    Static::numGrenade = 0;
    Static::mapCurrent = 3;
    WeaponManager::currentIndexWeapon = 5;
    LanguageManager::mLanguage = Language::Chinese;

    Static::resetParam();

    EXPECT_EQ(Static::score, 0);
    EXPECT_EQ(Static::level, 1);
    EXPECT_EQ(Static::numGrenade, kStartGrenades);
    // From here on the values must survive: they still hold what was written before the call, not
    // their start values.
    EXPECT_EQ(Static::mapCurrent, 3);
    EXPECT_EQ(WeaponManager::currentIndexWeapon, 5);
    EXPECT_EQ(LanguageManager::mLanguage, Language::Chinese);
    EXPECT_NE(CNController::ins.Get(), nullptr);
}

} // namespace
} // namespace ps::game
