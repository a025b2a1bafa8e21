/*
 * Writes date-times with fixed-width, zero-padded fields and reads them back by walking one
 * position, pos, through the text. ReadNumber and Expect each consume a piece or fail, ReadDate
 * builds on them and checks the calendar, and ParseDateTime adds the time of day and requires the
 * text to end there. The Clock converts between that local form and epoch seconds.
 */
#include "game/state/DateTimeText.h"

#include <cstdio>

namespace ps::game {
namespace {

// Reads exactly `digits` decimal digits at `pos`.
bool ReadNumber(std::string_view text, size_t& pos, int digits, int& out) {
    // On failure pos and out stay as they were; signs and spaces fail the digit test, so a result
    // is never negative.
    if (pos + size_t(digits) > text.size()) return false;
    int v = 0;
    for (int i = 0; i < digits; ++i) {
        char c = text[pos + size_t(i)];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    pos += size_t(digits);
    out = v;
    return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

// 2000 is a leap year through the 400 rule, 1900 is not.
bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// m must be 1 to 12, as it indexes the table.
int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

bool ReadDate(std::string_view text, size_t& pos, DateTime& dt) {
    if (!ReadNumber(text, pos, 4, dt.year) || !Expect(text, pos, '/') || !ReadNumber(text, pos, 2, dt.month) ||
        !Expect(text, pos, '/') || !ReadNumber(text, pos, 2, dt.day))
        return false;
    // The month test comes first because DaysInMonth indexes by month; 2023/02/29 fails here,
    // 2024/02/29 passes.
    if (dt.month < 1 || dt.month > 12 || dt.day < 1 || dt.day > DaysInMonth(dt.year, dt.month)) return false;
    // Weekday and day of the year follow from the date.
    DateTime civil = CivilFromSeconds(DaysFromCivil(dt.year, dt.month, dt.day) * 86400);
    dt.dayOfWeek = civil.dayOfWeek;
    dt.dayOfYear = civil.dayOfYear;
    return true;
}

} // namespace

std::string FormatDateTime(const DateTime& t) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return buf;
}

std::string FormatDate(const DateTime& t) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", t.year, t.month, t.day);
    return buf;
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    DateTime dt;
    size_t pos = 0;
    // Requiring pos to reach the end refuses trailing text.
    if (!ReadDate(text, pos, dt) || !Expect(text, pos, ' ') || !ReadNumber(text, pos, 2, dt.hour) ||
        !Expect(text, pos, ':') || !ReadNumber(text, pos, 2, dt.minute) || !Expect(text, pos, ':') ||
        !ReadNumber(text, pos, 2, dt.second) || pos != text.size())
        return std::nullopt;
    // Upper bounds suffice, since ReadNumber yields no negatives.
    if (dt.hour > 23 || dt.minute > 59 || dt.second > 59) return std::nullopt;
    return dt;
}

std::optional<DateTime> ParseDate(std::string_view text) {
    DateTime dt;
    size_t pos = 0;
    if (!ReadDate(text, pos, dt) || pos != text.size()) return std::nullopt;
    return dt;
}

std::string NowDateTimeText() { return FormatDateTime(Clock::Current().LocalNow()); }

std::optional<double> DateTimeTextToEpoch(std::string_view text) {
    auto dt = ParseDateTime(text);
    if (!dt) return std::nullopt;
    return Clock::Current().FromLocal(*dt);
}

} // namespace ps::game
