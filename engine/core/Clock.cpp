/*
 * Supplies the time through one swappable current clock and converts between epoch seconds and
 * calendar fields. The system clock leaves time zones to the C library, while the manual clock
 * uses the civil-calendar arithmetic here plus a fixed offset. An installed clock is held by plain
 * pointer, so it must outlive its installation.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace ps {
namespace {
Clock* g_current = nullptr;
}

Clock& Clock::System() {
    static SystemClock clock;
    return clock;
}

Clock& Clock::Current() { return g_current ? *g_current : System(); }
void Clock::SetCurrent(Clock* clock) { g_current = clock; }

// Years are counted from March so the leap day comes last, then split into 400-year eras of 146097
// days. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080, giving 0.
int64_t DaysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + unsigned(d) - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + int64_t(doe) - 719468;
}

DateTime CivilFromSeconds(int64_t s) {
    // Rounds down, not toward zero, so rem stays within 0 to 86399: s = -1 gives day -1 at
    // 23:59:59.
    int64_t days = s >= 0 ? s / 86400 : -((-s + 86399) / 86400);
    int64_t rem = s - days * 86400;
    DateTime dt;
    dt.hour = int(rem / 3600);
    dt.minute = int(rem % 3600 / 60);
    dt.second = int(rem % 60);
    int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t y = int64_t(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    dt.year = int(y + (m <= 2));
    dt.month = int(m);
    dt.day = int(d);
    // days % 7 can be as low as -6, so adding 11 keeps the sum positive.
    dt.dayOfWeek = int(((days % 7) + 11) % 7); // 1970-01-01 was a Thursday
    dt.dayOfYear = int(days - DaysFromCivil(dt.year, 1, 1)) + 1;
    return dt;
}

double SystemClock::Now() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

DateTime SystemClock::ToLocal(double epochSeconds) const {
    std::time_t t = std::time_t(std::floor(epochSeconds));
    std::tm tm{};
    localtime_r(&t, &tm);
    DateTime dt;
    dt.year = tm.tm_year + 1900;
    dt.month = tm.tm_mon + 1;
    dt.day = tm.tm_mday;
    dt.hour = tm.tm_hour;
    dt.minute = tm.tm_min;
    dt.second = tm.tm_sec;
    dt.dayOfWeek = tm.tm_wday;
    dt.dayOfYear = tm.tm_yday + 1;
    return dt;
}

double SystemClock::FromLocal(const DateTime& l) const {
    std::tm tm{};
    tm.tm_year = l.year - 1900;
    tm.tm_mon = l.month - 1;
    tm.tm_mday = l.day;
    tm.tm_hour = l.hour;
    tm.tm_min = l.minute;
    tm.tm_sec = l.second;
    // A negative value makes mktime work out whether daylight saving time applies.
    tm.tm_isdst = -1;
    return double(std::mktime(&tm));
}

DateTime ManualClock::ToLocal(double epochSeconds) const {
    return CivilFromSeconds(int64_t(std::floor(epochSeconds)) + offset_);
}

double ManualClock::FromLocal(const DateTime& l) const {
    int64_t days = DaysFromCivil(l.year, l.month, l.day);
    return double(days * 86400 + l.hour * 3600 + l.minute * 60 + l.second - offset_);
}

// Nested scopes must end in reverse order, or a stale previous_ is put back.
ScopedClock::ScopedClock(Clock& clock) : previous_(g_current) { g_current = &clock; }
ScopedClock::~ScopedClock() { g_current = previous_; }

} // namespace ps
