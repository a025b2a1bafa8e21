#pragma once
// Every key of the SaveStore that the game reads or writes, in one place, so that no two screens use one
// key for different things. Keys that carry a number are built with Numbered(prefix, n): the prefix
// followed by the plain decimal number, no separator, no leading zeros ("gun3", "levelpassMap0").
#include <string>
#include <string_view>

namespace ps::game::SaveKeys {

// Wallet and progress (BrawnManager).
inline constexpr std::string_view kCoins = "TestCoins";           // int, coin balance
inline constexpr std::string_view kBrawns = "TestBrawns";         // int, brawn count
inline constexpr std::string_view kBrawnsTime = "TestBrawnsTime"; // text, local date-time of the last refill
inline constexpr std::string_view kLevels = "TestLevels";         // int, unlocked levels of the level panel
inline constexpr std::string_view kGameMusicValue = "GameMusicValue"; // float, music switch 0 off / 1 on
inline constexpr std::string_view kGameSoundValue = "GameSoundValue"; // float, sound switch 0 off / 1 on

// First-run flags.
inline constexpr std::string_view kFirstMusicTestValue = "FirstMusicTestValue"; // int, start scene done
inline constexpr std::string_view kFirstTestValue = "FirstTestValue";           // int, main panel done

// Audio volumes (BKMusic).
inline constexpr std::string_view kMusicValue = "MusicValue"; // float 0..1
inline constexpr std::string_view kSoundValue = "SoundValue"; // float 0..1

// Play flow.
inline constexpr std::string_view kWeaponIndex = "WeaponIndex";         // text, current weapon identifier
inline constexpr std::string_view kLevelSceneName = "LevelSceneName";   // text, level scene to re-enter
inline constexpr std::string_view kLevelPassMap = "levelpassMap";       // + map, int, highest playable level
inline constexpr std::string_view kPrivacyAgreed = "Agree to the privacy policy"; // text, "Agreed"
inline constexpr std::string_view kPrivacyAgreedValue = "Agreed";

// Classic menus.
inline constexpr std::string_view kSensitivity = "sensitivy"; // float, look sensitivity (the stored spelling)
inline constexpr std::string_view kVolume = "volume";         // float, classic volume slider
inline constexpr std::string_view kAutoFire = "autofire";     // int, crosshair highlighting 1 on / 0 off
inline constexpr std::string_view kGun = "gun";               // + firearm index, int, 1 when bought
inline constexpr std::string_view kMapELM = "mapELM";         // + endless map, int, 1 when bought
inline constexpr std::string_view kCurrentIndexEndLessMode = "currentIndexEndLessMode"; // int
inline constexpr std::string_view kCurrentIndexMissionMode = "currentIndexMissionMode"; // int

// Shops. Skin and outfit families hold 0 (not owned), 1 (owned) or 2 (worn) per id.
inline constexpr std::string_view kBrackenfire = "Brackenfire";       // + gun shop id, int
inline constexpr std::string_view kRunItemSkin = "RunItemSkin";       // + id
inline constexpr std::string_view kCurrentSkinNum = "CurrentSkinNum"; // int
inline constexpr std::string_view kRunItemWear = "RunItemWear";       // + id
inline constexpr std::string_view kCurrentWearNum = "CurrentWearNum"; // int, -1 none
inline constexpr std::string_view kVelkItemSkin = "VelkItemSkin";     // + id
inline constexpr std::string_view kCurrentVelkSkinNum = "CurrentVelkSkinNum";
inline constexpr std::string_view kMirewalkItemSkin = "MirewalkItemSkin"; // + id
inline constexpr std::string_view kCurrentMirewalkSkinNum = "CurrentMirewalkSkinNum";

// Rewards.
inline constexpr std::string_view kCheckDayCount = "checkDayCount"; // int
inline constexpr std::string_view kCheckDay = "checkDay";           // text, short local date
inline constexpr std::string_view kCheckInRecord = "CheckInRecord"; // + day 0..6, int 0 open / 1 missed / 2 signed
inline constexpr std::string_view kGirdBox = "GirdBox";             // + cell 0..8, int
inline constexpr std::string_view kLotteryDrawCount = "DrovenmarkLotteryDrawCount"; // int
inline constexpr std::string_view kPackGetState = "DrovenmarkPackGetState";         // int
inline constexpr std::string_view kItemTruck1 = "ItemTruck1";
inline constexpr std::string_view kItemTruck3 = "ItemTruck3";
inline constexpr std::string_view kItemTrailer3 = "ItemTrailer3";
inline constexpr std::string_view kItemTrailer4 = "ItemTrailer4";
inline constexpr std::string_view kItemTrailer5 = "ItemTrailer5";
inline constexpr std::string_view kItemTrailer7 = "ItemTrailer7";

// prefix + n in plain decimal ("CheckInRecord6").
std::string Numbered(std::string_view prefix, int n);

} // namespace ps::game::SaveKeys
