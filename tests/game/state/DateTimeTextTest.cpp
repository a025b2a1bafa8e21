/*
 * Pins the text form of date-times: formatting and parsing must round-trip, near misses must be
 * refused, and the current time must come out as local time that converts back to the same
 * instant. The first two tests work on plain values, while the last needs the fixture's manual
 * clock.
 */
#include "game/state/DateTimeText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/state/StateFixture.h"

namespace ps::game {
namespace {

TEST(DateTimeText, WrittenAndParsedWithTheSameForm) {
    DateTime t;
    t.year = 2024;
    t.month = 2;
    t.day = 29;
    t.hour = 23;
    t.minute = 5;
    t.second = 9;
    const std::string text = FormatDateTime(t);
    EXPECT_EQ(text, "2024/02/29 23:05:09");
    auto back = ParseDateTime(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(FormatDateTime(*back), text);
    // Neither field was set on `t`, so parsing derives them: January's 31 days plus 29 make 60,
    // and counting from Sunday as 0 makes Thursday 4.
    EXPECT_EQ(back->dayOfWeek, 4); // a Thursday
    EXPECT_EQ(back->dayOfYear, 60);

    EXPECT_EQ(FormatDate(t), "2024/02/29");
    ASSERT_TRUE(ParseDate("2024/02/29"));
}

TEST(DateTimeText, RejectsAnythingButTheExactForm) {
    const std::vector<const char*> bad = {
        "",
        "2026/1/1 0:00:00",
        "2026-01-01 00:00:00",
        "2026/01/01",
        "2026/01/01 00:00:00 ",
        "2026/02/29 00:00:00", // not a leap year
        "2026/00/10 00:00:00",
        "2026/01/32 00:00:00",
        "2026/01/01 24:00:00",
        "2026/01/01 00:60:00",
        "+026/01/01 00:00:00",
    };
    for (const char* text : bad) EXPECT_FALSE(ParseDateTime(text)) << text;
    EXPECT_FALSE(ParseDate("2026/01/01 00:00:00"));
}

TEST(DateTimeText, NowIsLocalTimeAndConvertsBackToTheSameInstant) {
    test::StateFixture f; // clock at 2026-01-01 00:00 UTC, UTC+8
    // The fraction must not show: the text holds whole seconds, so the epoch comes back as exactly
    // kStart.
    f.clock().Advance(0.75);
    EXPECT_EQ(NowDateTimeText(), "2026/01/01 08:00:00");
    auto epoch = DateTimeTextToEpoch(NowDateTimeText());
    ASSERT_TRUE(epoch);
    EXPECT_EQ(*epoch, test::StateFixture::kStart);
    EXPECT_FALSE(DateTimeTextToEpoch("yesterday"));
}

} // namespace
} // namespace ps::game
