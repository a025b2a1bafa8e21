/*
 * Checks how time away turns into brawns and into the countdown text. Prepare stores a balance and
 * a refill time and then moves the clock on; one call of RunBrawnRefill does a single tick, and
 * its result is compared together with the wallet and store it changed. A period is 300 seconds,
 * and a refill happens only once more than one period has passed. The refill time is then set to
 * now, whether or not brawns could be added.
 */
#include "game/state/BrawnRefill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/state/BrawnManager.h"
#include "game/state/DateTimeText.h"
#include "tests/game/state/StateFixture.h"

namespace ps::game {
namespace {

using test::StateFixture;

// Sets `brawns` and a last refill now, then moves the clock on by `secondsAgo`.
void Prepare(StateFixture& f, int brawns, double secondsAgo) {
    f.wallet().SetBrawns(brawns);
    // Must come before the clock moves, or the stored time would equal now and no time would seem
    // to have passed.
    f.wallet().SetGetBrawnsTime(NowDateTimeText());
    f.clock().Advance(secondsAgo);
}

TEST(BrawnRefill, TwelveMinutesAwayAddsTwoAndRestartsTheTimer) {
    StateFixture f;
    Prepare(f, 3, 12 * 60);
    BrawnRefillTick tick = RunBrawnRefill(f.wallet());
    EXPECT_TRUE(tick.refilled);
    EXPECT_EQ(tick.elapsedSeconds, 720);
    // 720 / 300 gives 2 whole periods, so 3 + 2 = 5; the remaining 120 seconds are dropped because
    // the timer restarts from now.
    EXPECT_EQ(f.wallet().Brawns(), 5);
    EXPECT_EQ(f.store().GetInt("TestBrawns"), 5);
    EXPECT_EQ(f.store().GetString("TestBrawnsTime"), NowDateTimeText());

    // The two extra minutes are gone: the next frame counts a whole period down.
    tick = RunBrawnRefill(f.wallet());
    EXPECT_FALSE(tick.refilled);
    EXPECT_TRUE(tick.counting);
    EXPECT_EQ(tick.countdown, "05:00");
    f.clock().Advance(1.5);
    // 1.5 seconds count as 1, so 300 - 1 = 299 seconds are left.
    EXPECT_EQ(RunBrawnRefill(f.wallet()).countdown, "04:59");
}

struct RefillCase {
    const char* name;
    int brawns;
    double secondsAgo;
    bool counting;
    std::string countdown; // this tick's countdown, before any restart
    // Means that the timer was restarted, not that brawns were added: it is also true when the
    // wallet is full or the gain is refused.
    bool refilled;
    int brawnsAfter;
};

TEST(BrawnRefill, CountdownAndRefillByElapsedTime) {
    // At 301 seconds the countdown is 300 - 301 % 300 = 299, shown as 04:59, and one brawn is
    // added. At 300.5 the countdown drops the fraction and shows 05:00, yet the refill still
    // happens because 300.5 is more than 300. After 1200 seconds the gain is 4, and 8 + 4 passes
    // 10, so nothing is added; a whole day gives 288 and is refused in the same way.
    const std::vector<RefillCase> cases = {
        {"just refilled", 3, 0, true, "05:00", false, 3},
        {"one second in", 3, 1, true, "04:59", false, 3},
        {"a whole period is not yet more than one", 3, 300, true, "05:00", false, 3},
        {"just past one period", 3, 301, true, "04:59", true, 4},
        {"half a second past one period", 3, 300.5, true, "05:00", true, 4},
        {"just past two periods", 3, 600.25, true, "05:00", true, 5},
        {"fractions of a second are dropped", 3, 299.9, true, "00:01", false, 3},
        {"full: no countdown, timer restarts", 10, 720, false, "", true, 10},
        {"above the maximum after a reward", 25, 720, false, "", true, 25},
        {"too many for the maximum: nothing added", 8, 1200, true, "05:00", true, 8},
        {"a day away stops nothing", 0, 86400, true, "05:00", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StateFixture f;
        Prepare(f, c.brawns, c.secondsAgo);
        BrawnRefillTick tick = RunBrawnRefill(f.wallet());
        EXPECT_EQ(tick.counting, c.counting);
        EXPECT_EQ(tick.countdown, c.countdown);
        EXPECT_EQ(tick.refilled, c.refilled);
        EXPECT_EQ(f.wallet().Brawns(), c.brawnsAfter);
        if (c.refilled) {
            EXPECT_EQ(f.wallet().GetBrawnsTime(), NowDateTimeText());
        }
    }
}

TEST(BrawnRefill, AnUnreadableOrFutureTimeRestartsTheTimer) {
    // One text that is no date, one with month 13, and one valid date a year ahead of the clock.
    // All three are replaced by the current time and named in a warning, so a bad value cannot
    // stop refills for good.
    for (const char* stored : {"garbage", "2026/13/01 08:00:00", "2027/01/01 08:00:00"}) {
        SCOPED_TRACE(stored);
        StateFixture f;
        f.wallet().SetBrawns(3);
        f.wallet().SetGetBrawnsTime(stored);
        LogCapture log;
        BrawnRefillTick tick = RunBrawnRefill(f.wallet());
        EXPECT_TRUE(log.Contains(LogLevel::Warning, stored));
        EXPECT_EQ(tick.countdown, "05:00");
        EXPECT_EQ(f.store().GetString("TestBrawnsTime"), NowDateTimeText());
        // From now on it counts normally.
        f.clock().Advance(301);
        EXPECT_TRUE(RunBrawnRefill(f.wallet()).refilled);
        EXPECT_EQ(f.wallet().Brawns(), 4);
    }
}

TEST(BrawnRefill, CountdownFormat) {
    EXPECT_EQ(FormatCountdown(300), "05:00");
    EXPECT_EQ(FormatCountdown(299), "04:59");
    EXPECT_EQ(FormatCountdown(9), "00:09");
    // Minutes are padded to two digits but not limited to them, and there is no hours part: 6000 /
    // 60 = 100.
    EXPECT_EQ(FormatCountdown(6000), "100:00");
}

} // namespace
} // namespace ps::game
