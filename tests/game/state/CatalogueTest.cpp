/*
 * Checks the fixed tables and start values that play and saving rely on. The first tests use a
 * StateFixture because Static holds process-wide fields, and they separate what resetParam
 * restores from what it leaves alone. The others call pure lookups between weapon names, slots,
 * firearm indices and item types, and the builder of numbered save keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/state/SaveKeys.h"
#include "game/state/Static.h"
#include "game/state/WeaponCatalogue.h"
#include "tests/game/state/StateFixture.h"

namespace ps::game {
namespace {

TEST(Static, ResetParamRestoresPlayValuesAndKeepsTheRest) {
    test::StateFixture f;
    // Each field gets a value other than its start or reset value, so a field that is restored can
    // be told apart from one that is left alone.
    Static::isMissionMode = false;
    Static::score = 480;
    Static::numGrenade = 0;
    Static::hasGun[3] = false;
    Static::bullet = {0, 1, 2, 3, 4, 0};
    Static::level = 6;
    Static::mapCurrent = 4;
    Static::sceneName = "selectlevel";
    Static::numKilledEnemy = 11;
    Static::autoFire = false;

    Static::resetParam();

    EXPECT_EQ(Static::score, 0);
    EXPECT_EQ(Static::bullet, (std::array<int, 6>{100, 50, 50, 60, 50, 5}));
    EXPECT_EQ(Static::numGrenade, 3);
    EXPECT_EQ(Static::level, 1);
    // Mission mode and owned guns start as true but are not restored, so calling resetParam does
    // not bring back a fresh start.
    EXPECT_FALSE(Static::isMissionMode);
    EXPECT_FALSE(Static::hasGun[3]);
    EXPECT_EQ(Static::mapCurrent, 4);
    EXPECT_EQ(Static::sceneName, "selectlevel");
    EXPECT_EQ(Static::numKilledEnemy, 11);
    EXPECT_FALSE(Static::autoFire);
}

TEST(Static, StartValuesOwnEveryFirearm) {
    test::StateFixture f;
    for (bool owned : Static::hasGun) EXPECT_TRUE(owned);
    EXPECT_TRUE(Static::isMissionMode);
    EXPECT_EQ(Static::sceneMissionName, "scene01a");
    EXPECT_EQ(Static::sceneName, "scene1");
    EXPECT_EQ(Static::sensitivity, 0.5f);
}

TEST(WeaponCatalogue, IdentifiersSlotsAndIndicesAgree) {
    // Going from slot to name and back must return the same slot, so no two slots may share a
    // name.
    for (int slot = 0; slot < kWeaponSlotCount; ++slot) EXPECT_EQ(SlotOfWeaponId(WeaponIdOfSlot(slot)), slot);
    EXPECT_EQ(SlotOfWeaponId("2Gun"), kSlotTwoGun);
    EXPECT_EQ(SlotOfWeaponId("shotgun"), -1); // names are exact
    // The valid slots end at 7; a slot past the end gives an empty name, while an unknown name
    // gives -1.
    EXPECT_EQ(WeaponIdOfSlot(8), "");

    // Firearm indices run from 0 to 5 and leave out the knife and the grenade, so they are not
    // slot numbers and must be converted before use.
    EXPECT_EQ(FirearmIndexOfSlot(kSlotKnife), -1);
    EXPECT_EQ(FirearmIndexOfSlot(kSlotPistol), 0);
    EXPECT_EQ(FirearmIndexOfSlot(kSlotShotGun), 5);
    EXPECT_EQ(FirearmIndexOfSlot(kSlotGrenade), -1);
    EXPECT_EQ(SlotOfFirearmIndex(4), kSlotTwoGun);
    EXPECT_EQ(SlotOfFirearmIndex(6), -1);

    EXPECT_EQ(SlotOfItemType(ItemType::PISTOL), kSlotPistol);
    EXPECT_EQ(SlotOfItemType(ItemType::MA412), kSlotM4a12);
    // The pumpkin shares the grenade's slot, so item types do not map one to one; an item that is
    // no weapon gives -1.
    EXPECT_EQ(SlotOfItemType(ItemType::PUMPKIN), kSlotGrenade);
    EXPECT_EQ(SlotOfItemType(ItemType::FIRSTAIDKIT), -1);
}

TEST(SaveKeys, NumberedKeysArePrefixAndPlainDecimal) {
    // The number is joined without separator or padding. These texts name saved data, so changing
    // the form would leave existing saves unread.
    EXPECT_EQ(SaveKeys::Numbered(SaveKeys::kGun, 3), "gun3");
    EXPECT_EQ(SaveKeys::Numbered(SaveKeys::kLevelPassMap, 0), "levelpassMap0");
    EXPECT_EQ(SaveKeys::Numbered(SaveKeys::kCheckInRecord, 6), "CheckInRecord6");
    EXPECT_EQ(SaveKeys::Numbered(SaveKeys::kRunItemSkin, 12), "RunItemSkin12");
}

} // namespace
} // namespace ps::game
