/*
 * Checks that the wallet's balances, level, refill time and switches agree with the save store.
 * Most tests take a StateFixture, act through its wallet and compare the result with the raw keys
 * in its store, or change the store directly to see whether the wallet reads it again. Table tests
 * build a new fixture for each row, so one row's cached values cannot affect the next. The restart
 * test works differently: it opens a real file twice and resets the session in between, so only
 * saved data can carry over.
 */
#include "game/state/BrawnManager.h"
#include "game/state/GameSession.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/state/BrawnRefill.h"
#include "game/state/DateTimeText.h"
#include "tests/game/state/StateFixture.h"

namespace ps::game {
namespace {

using test::StateFixture;

TEST(BrawnManager, FreshStoreGivesDefaultsUntilFirstRunSetUp) {
    StateFixture f;
    BrawnManager& w = f.wallet();
    EXPECT_EQ(w.Coins(), 0);
    EXPECT_EQ(w.Brawns(), 0);
    // A missing level key reads as 0, although the wallet's not-loaded marker for levels is 1.
    EXPECT_EQ(w.Levels(), 0);
    EXPECT_EQ(w.MusicValue(), 0.0f);
    EXPECT_EQ(w.SoundValue(), 0.0f);
    EXPECT_EQ(w.tempLevelId, 1);
    // Reading writes nothing.
    EXPECT_TRUE(f.store().All().empty());
}

// A cached value equal to its not-loaded marker is read from the store again; any other value is served
// from memory even when the store changes behind the wallet's back.
struct MarkerCase {
    const char* name;
    const char* key;
    // Each getter has its own marker, so 42 and 7 in the test are chosen to match none of the
    // three.
    int marker;
    std::function<int(BrawnManager&)> get;
};

TEST(BrawnManager, MarkerValuesAreReadAgainOtherValuesAreCached) {
    const std::vector<MarkerCase> cases = {
        {"coins 0", "TestCoins", 0, [](BrawnManager& w) { return w.Coins(); }},
        {"brawns -1", "TestBrawns", -1, [](BrawnManager& w) { return w.Brawns(); }},
        {"levels 1", "TestLevels", 1, [](BrawnManager& w) { return w.Levels(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StateFixture f;
        // Traced for coins: the store holds 0 and the getter gives 0, which is also the marker;
        // the store becomes 42 and the getter goes back to it; the store becomes 7, but the getter
        // still gives 42 from memory.
        f.store().SetInt(c.key, c.marker);
        EXPECT_EQ(c.get(f.wallet()), c.marker);
        f.store().SetInt(c.key, 42); // the marker is no cache: the next read sees the store
        EXPECT_EQ(c.get(f.wallet()), 42);
        f.store().SetInt(c.key, 7); // 42 is cached now
        EXPECT_EQ(c.get(f.wallet()), 42);
    }
}

TEST(BrawnManager, SwitchesAreReadFromTheStoreAtEveryGet) {
    StateFixture f;
    f.wallet().SetMusicValue(1);
    f.store().SetFloat("GameMusicValue", 0);
    EXPECT_EQ(f.wallet().MusicValue(), 0.0f);
    // The getter also refreshes the public field, so code that reads the field sees the store's
    // value as of the last get.
    EXPECT_EQ(f.wallet().musicValue, 0.0f);
    f.store().SetFloat("GameSoundValue", 1);
    EXPECT_EQ(f.wallet().SoundValue(), 1.0f);
}

// Every write lands in the store under its key and is flushed before the call returns.
struct WriteCase {
    const char* name;
    // Runs on a fresh fixture, so any balance a row needs is set inside its own lambda.
    std::function<void(BrawnManager&)> write;
    std::function<void(SaveStore&)> check;
};

TEST(BrawnManager, EveryWriteIsStoredAndFlushed) {
    // Some rows fix limits that are easy to assume wrongly: DelCoins has no floor at zero (500 -
    // 600 stores -100), AddBrawns may pass the maximum of 10 (5 + 20 stores 25), and NextLevel
    // adds one to whatever is stored, so a fresh store goes from 0 to 1.
    const std::vector<WriteCase> cases = {
        {"Coins set", [](BrawnManager& w) { w.SetCoins(500); },
         [](SaveStore& s) { EXPECT_EQ(s.GetInt("TestCoins"), 500); }},
        {"AddCoins", [](BrawnManager& w) { w.AddCoins(30); },
         [](SaveStore& s) { EXPECT_EQ(s.GetInt("TestCoins"), 30); }},
        {"DelCoins below zero", [](BrawnManager& w) { w.SetCoins(500); w.DelCoins(600); },
         [](SaveStore& s) { EXPECT_EQ(s.GetInt("TestCoins"), -100); }},
        {"Brawns set", [](BrawnManager& w) { w.SetBrawns(10); },
         [](SaveStore& s) { EXPECT_EQ(s.GetInt("TestBrawns"), 10); }},
        {"AddBrawns passes the maximum", [](BrawnManager& w) { w.SetBrawns(5); w.AddBrawns(20); },
         [](SaveStore& s) { EXPECT_EQ(s.GetInt("TestBrawns"), 25); }},
        {"refill time", [](BrawnManager& w) { w.SetGetBrawnsTime("2026/01/01 08:00:00"); },
         [](SaveStore& s) { EXPECT_EQ(s.GetString("TestBrawnsTime"), "2026/01/01 08:00:00"); }},
        {"music switch", [](BrawnManager& w) { w.SetMusicValue(1); },
         [](SaveStore& s) { EXPECT_EQ(s.GetFloat("GameMusicValue"), 1.0f); }},
        {"sound switch", [](BrawnManager& w) { w.SetSoundValue(1); },
         [](SaveStore& s) { EXPECT_EQ(s.GetFloat("GameSoundValue"), 1.0f); }},
        {"Levels set", [](BrawnManager& w) { w.SetLevels(3); },
         [](SaveStore& s) { EXPECT_EQ(s.GetInt("TestLevels"), 3); }},
        {"NextLevel from a fresh store", [](BrawnManager& w) { w.NextLevel(); },
         [](SaveStore& s) { EXPECT_EQ(s.GetInt("TestLevels"), 1); }},
        {"NextLevel after the first run", [](BrawnManager& w) { w.SetLevels(1); w.NextLevel(); },
         [](SaveStore& s) { EXPECT_EQ(s.GetInt("TestLevels"), 2); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StateFixture f;
        c.write(f.wallet());
        // Checked before anything else touches the store, so the flush can only come from the
        // write itself.
        EXPECT_FALSE(f.store().HasUnsaved());
        c.check(f.store());
    }
}

TEST(BrawnManager, TempLevelIdStaysInMemory) {
    StateFixture f;
    // A plain field with no setter: assigning it reaches no key, so the value is lost on a
    // restart.
    f.wallet().tempLevelId = 4;
    EXPECT_TRUE(f.store().All().empty());
}

struct ByTimeCase {
    int start;
    int add;
    int expected;
    // True when the amount is refused and the log says so; the balance is then left as it was, not
    // cut down to the maximum.
    bool capped;
};

TEST(BrawnManager, AddBrawnByTimeAddsAllOrNothing) {
    // The whole amount is added only if the sum stays within 10. So 8 + 2 gives 10, while 8 + 4 =
    // 12 is refused and leaves 8. A balance of 25 is already above the limit and is not pulled
    // back down.
    const std::vector<ByTimeCase> cases = {
        {3, 2, 5, false},
        {8, 2, 10, false}, // reaching the maximum exactly is fine
        {10, 1, 10, true},
        {8, 4, 8, true},   // not even up to the maximum
        {25, 1, 25, true}, // a reward above the maximum stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " + " + std::to_string(c.add));
        StateFixture f;
        f.wallet().SetBrawns(c.start);
        // Capturing starts after the balance is set, so only messages from AddBrawnByTime are
        // searched.
        LogCapture log;
        f.wallet().AddBrawnByTime(c.add);
        EXPECT_EQ(f.wallet().Brawns(), c.expected);
        EXPECT_EQ(f.store().GetInt("TestBrawns"), c.expected);
        EXPECT_EQ(log.Contains(LogLevel::Info, "体力已达上限!"), c.capped);
    }
}

TEST(BrawnManager, BalancesStopAtTheEndsOfTheIntRange) {
    StateFixture f;
    // The true sum, 2147484000, does not fit an int, so the balance stops at 2147483647 instead of
    // wrapping to a negative number. The lower end is tested the same way with -2147484000.
    f.wallet().SetCoins(2147483000);
    f.wallet().AddCoins(1000);
    EXPECT_EQ(f.wallet().Coins(), 2147483647);
    f.wallet().SetCoins(-2147483000);
    f.wallet().DelCoins(1000);
    // Written as a subtraction because 2147483648 does not fit an int, so a plain negated literal
    // would have a wider type.
    EXPECT_EQ(f.wallet().Coins(), -2147483647 - 1);
}

TEST(BrawnManager, RefillTimeWithNothingStoredIsNowAndStaysTheSame) {
    StateFixture f;
    const std::string first = f.wallet().GetBrawnsTime();
    EXPECT_EQ(first, "2026/01/01 08:00:00"); // local time of the clock, UTC+8
    f.clock().Advance(3600);
    // An hour later the answer is the same, so the first reading is kept in memory. It is not
    // written to the store, as the missing key shows.
    EXPECT_EQ(f.wallet().GetBrawnsTime(), first);
    EXPECT_FALSE(f.store().HasKey("TestBrawnsTime"));
}

TEST(BrawnManager, RefillTimeStoredEmptyCountsAsAbsent) {
    StateFixture f;
    f.store().SetString("TestBrawnsTime", "");
    EXPECT_EQ(f.wallet().GetBrawnsTime(), "2026/01/01 08:00:00");
}

TEST(BrawnManager, StoredValuesSurviveARestartOfTheProcess) {
    std::string dir = (std::filesystem::temp_directory_path() / "ps-wallet-XXXXXX").string();
    // mkdtemp replaces the X characters in place, which is why it gets the string's own writable
    // buffer and why the file name is built only afterwards.
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    const std::string file = dir + "/save.db";
    ManualClock clock(StateFixture::kStart, 8 * 3600);
    ScopedClock scoped(clock);
    {
        auto store = SaveStore::Open(file);
        // The store must be current before the wallet is used. SetCurrent receives a raw pointer
        // while the local variable keeps ownership, so it is cleared again before the block ends
        // and the store is destroyed.
        SaveStore::SetCurrent(store.get());
        GameSession::Reset();
        BrawnManager::Instance().SetGetBrawnsTime(NowDateTimeText());
        BrawnManager::Instance().SetCoins(1234);
        BrawnManager::Instance().SetBrawns(3);
        SaveStore::SetCurrent(nullptr); // the process ends here

    }
    // Drops the wallet's cached values; without this, 1234 could come from memory and prove
    // nothing about the file.
    GameSession::Reset();
    clock.Advance(12 * 60);
    {
        auto store = SaveStore::Open(file);
        SaveStore::SetCurrent(store.get());
        EXPECT_EQ(BrawnManager::Instance().GetBrawnsTime(), "2026/01/01 08:00:00");
        EXPECT_EQ(BrawnManager::Instance().Coins(), 1234);
        EXPECT_EQ(BrawnManager::Instance().Brawns(), 3);
        // The time away counts: 12 minutes give two brawns.
        RunBrawnRefill(BrawnManager::Instance());
        // 12 minutes hold two whole five-minute periods, so 3 + 2 = 5.
        EXPECT_EQ(BrawnManager::Instance().Brawns(), 5);
        SaveStore::SetCurrent(nullptr);
    }
    // Leaves no wallet state from this test behind for later ones.
    GameSession::Reset();
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace ps::game
