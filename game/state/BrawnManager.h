#pragma once
// The player's wallet and progress record: coins, brawns (the stamina a level start costs), the time of
// the last brawn refill, the unlocked-level count, the music and sound switches and the level picked
// for the next load. A lazy cache over SaveStore::Current(): a field holding its not-loaded marker is
// read from the store at the next access, and every write goes to the store and is flushed at once.
// The markers double as real values (a balance of exactly 0, a level count of exactly 1), which are
// then simply read again at every access.
#include <string>

#include "game/state/SaveKeys.h"

namespace ps::game {

class BrawnManager {
public:
    // The session's wallet, made at first use and kept until the session is reset.
    static BrawnManager& Instance();

    // Fields in their declared order; the *PPName fields are the store keys.
    int coins = 0; // 0: not loaded
    std::string CoinsPPName{SaveKeys::kCoins};
    int brawns = -1; // -1: not loaded
    std::string BrawnsPPName{SaveKeys::kBrawns};
    int BrawnsMax = 10;   // most brawns the time refill gives
    int BrawnsTime = 300; // seconds per refilled brawn
    std::string getBrawnsTime; // "": not loaded
    std::string BrawnsTimePPName{SaveKeys::kBrawnsTime};
    float musicValue = 1; // music switch: 0 off, 1 on
    std::string MusicPPName{SaveKeys::kGameMusicValue};
    float soundValue = 1; // sound switch: 0 off, 1 on
    std::string SoundPPName{SaveKeys::kGameSoundValue};
    int tempLevelId = 1; // level picked for the next load; memory only
    std::string levelSaveName{SaveKeys::kLevels};
    int levels = 1; // 1: not loaded

    int Coins();
    void SetCoins(int value);
    void AddCoins(int coinsNum);
    // No floor: callers check the balance first.
    void DelCoins(int coinsNum);

    int Brawns();
    void SetBrawns(int value);
    // Rewards: no cap, the count may pass BrawnsMax.
    void AddBrawns(int brawnNum);
    // The time refill: adds only when the result stays within BrawnsMax, otherwise adds nothing at all.
    void AddBrawnByTime(int brawnNum);

    // Local date-time text of the last refill; with nothing stored, the current time (cached, not stored).
    std::string GetBrawnsTime();
    void SetGetBrawnsTime(const std::string& value);

    // The switches are read from the store at every get.
    float MusicValue();
    void SetMusicValue(float value);
    float SoundValue();
    void SetSoundValue(float value);

    int Levels();
    void SetLevels(int value);
    void NextLevel();

private:
    void LoadCoins();
    void LoadBrawns();
    void LoadLevels();
    void StoreInt(const std::string& key, int value);
    void StoreFloat(const std::string& key, float value);
};

} // namespace ps::game
