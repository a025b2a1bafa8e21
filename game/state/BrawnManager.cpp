/*
 * Holds the player's coins, brawns, levels and sound settings as a cache over the save store.
 * Balances are loaded on first need, using a special value as the mark for not loaded, and each
 * setter writes through and saves at once. The add and delete methods load first, then change the
 * cached number, so a change is not applied to an unloaded one.
 */
#include "game/state/BrawnManager.h"

#include <climits>
#include <cstdint>
#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/SaveStore.h"
#include "game/state/DateTimeText.h"
#include "game/state/GameSession.h"

namespace ps::game {
namespace {

// Balances never wrap around: a sum past the int range stops at its end.
int SaturatingAdd(int a, int64_t b) {
    // Added in 64 bits so the overflow can be seen: 2147483000 + 1000 gives 2147484000, which is
    // above INT_MAX and is cut to 2147483647.
    int64_t sum = int64_t(a) + b;
    if (sum > INT_MAX) return INT_MAX;
    if (sum < INT_MIN) return INT_MIN;
    return int(sum);
}

} // namespace

// The wallet belongs to the current session and is made on first use. If the slot is emptied, the
// next call makes a new one, so don't keep the reference for long.
BrawnManager& BrawnManager::Instance() {
    auto& slot = GameSession::current.wallet;
    if (!slot) slot = std::make_unique<BrawnManager>();
    return *slot;
}

void BrawnManager::StoreInt(const std::string& key, int value) {
    SaveStore& store = SaveStore::Current();
    store.SetInt(key, value);
    store.Save();
}

void BrawnManager::StoreFloat(const std::string& key, float value) {
    SaveStore& store = SaveStore::Current();
    store.SetFloat(key, value);
    store.Save();
}

void BrawnManager::LoadCoins() {
    // 0 doubles as the mark for not loaded, so an empty purse is read again on each call. That
    // does no harm, since each change is also stored.
    if (coins == 0) coins = SaveStore::Current().GetInt(CoinsPPName, 0);
}

void BrawnManager::LoadBrawns() {
    if (brawns == -1) brawns = SaveStore::Current().GetInt(BrawnsPPName, 0);
}

void BrawnManager::LoadLevels() {
    // Here 1 is the mark, so level 1 is read again each time; a missing entry gives 0.
    if (levels == 1) levels = SaveStore::Current().GetInt(levelSaveName, 0);
}

int BrawnManager::Coins() {
    LoadCoins();
    return coins;
}

void BrawnManager::SetCoins(int value) {
    coins = value;
    StoreInt(CoinsPPName, coins);
}

void BrawnManager::AddCoins(int coinsNum) {
    LoadCoins();
    coins = SaturatingAdd(coins, coinsNum);
    StoreInt(CoinsPPName, coins);
}

void BrawnManager::DelCoins(int coinsNum) {
    LoadCoins();
    // Widened before the sign change, because negating INT_MIN overflows an int. There is no floor
    // at 0: 100 less 500 gives -400, so callers compare the balance first, as TurnPanel::PlayTurn
    // does.
    coins = SaturatingAdd(coins, -int64_t(coinsNum));
    StoreInt(CoinsPPName, coins);
}

int BrawnManager::Brawns() {
    LoadBrawns();
    return brawns;
}

void BrawnManager::SetBrawns(int value) {
    brawns = value;
    StoreInt(BrawnsPPName, brawns);
}

void BrawnManager::AddBrawns(int brawnNum) {
    LoadBrawns();
    brawns = SaturatingAdd(brawns, brawnNum);
    StoreInt(BrawnsPPName, brawns);
}

void BrawnManager::AddBrawnByTime(int brawnNum) {
    LoadBrawns();
    // All or nothing: at 2 below BrawnsMax, a gain of 5 adds nothing at all. AddBrawns has no such
    // limit.
    if (int64_t(brawns) + brawnNum <= BrawnsMax) {
        brawns += brawnNum;
        StoreInt(BrawnsPPName, brawns);
    } else {
        Log::Info("体力已达上限!");
    }
}

std::string BrawnManager::GetBrawnsTime() {
    if (!getBrawnsTime.empty()) return getBrawnsTime;
    std::string stored = SaveStore::Current().GetString(BrawnsTimePPName, "");
    // The current time is only cached when nothing is stored; SetGetBrawnsTime is what writes it
    // to the store.
    getBrawnsTime = stored.empty() ? NowDateTimeText() : stored;
    return getBrawnsTime;
}

void BrawnManager::SetGetBrawnsTime(const std::string& value) {
    getBrawnsTime = value;
    SaveStore& store = SaveStore::Current();
    store.SetString(BrawnsTimePPName, getBrawnsTime);
    store.Save();
}

float BrawnManager::MusicValue() {
    // Read from the store on each call, unlike the balances; a missing entry counts as 0.
    musicValue = SaveStore::Current().GetFloat(MusicPPName, 0);
    return musicValue;
}

void BrawnManager::SetMusicValue(float value) {
    musicValue = value;
    StoreFloat(MusicPPName, musicValue);
}

float BrawnManager::SoundValue() {
    soundValue = SaveStore::Current().GetFloat(SoundPPName, 0);
    return soundValue;
}

void BrawnManager::SetSoundValue(float value) {
    soundValue = value;
    StoreFloat(SoundPPName, soundValue);
}

int BrawnManager::Levels() {
    LoadLevels();
    return levels;
}

void BrawnManager::SetLevels(int value) {
    levels = value;
    StoreInt(levelSaveName, levels);
}

void BrawnManager::NextLevel() {
    LoadLevels();
    levels = SaturatingAdd(levels, 1);
    StoreInt(levelSaveName, levels);
}

} // namespace ps::game
