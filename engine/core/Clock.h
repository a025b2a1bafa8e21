#pragma once
// The wall clock and local date-time. Injectable so tests and replays can move it.
#include <cstdint>
#include <string>

namespace ps {

struct DateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    int dayOfWeek = 4; // 0 = Sunday
    int dayOfYear = 1; // 1-based
    bool operator==(const DateTime&) const = default;
};

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the epoch (UTC), with fractions.
    virtual double Now() const = 0;
    // Local date-time of an epoch time, and back.
    virtual DateTime ToLocal(double epochSeconds) const = 0;
    virtual double FromLocal(const DateTime& local) const = 0;
    DateTime LocalNow() const { return ToLocal(Now()); }

    static Clock& Current();
    static void SetCurrent(Clock* clock); // nullptr restores the system clock
    static Clock& System();
};

class SystemClock final : public Clock {
public:
    double Now() const override;
    DateTime ToLocal(double epochSeconds) const override;
    double FromLocal(const DateTime& local) const override;
};

// A clock that only moves when told, with a fixed offset from UTC for local time.
class ManualClock final : public Clock {
public:
    explicit ManualClock(double epochSeconds = 1767225600.0 /* 2026-01-01 00:00 UTC */, int utcOffsetSeconds = 0)
        : now_(epochSeconds), offset_(utcOffsetSeconds) {}
    double Now() const override { return now_; }
    DateTime ToLocal(double epochSeconds) const override;
    double FromLocal(const DateTime& local) const override;
    void Set(double epochSeconds) { now_ = epochSeconds; }
    void SetLocal(const DateTime& local) { now_ = FromLocal(local); }
    void Advance(double seconds) { now_ += seconds; }
    int utcOffset() const { return offset_; }

private:
    double now_;
    int offset_;
};

// Civil-calendar helpers (proleptic Gregorian, no time zone).
int64_t DaysFromCivil(int year, int month, int day);
DateTime CivilFromSeconds(int64_t secondsSinceEpoch);

// Temporarily installs a clock; restores the previous one when it goes out of scope.
class ScopedClock {
public:
    explicit ScopedClock(Clock& clock);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    Clock* previous_;
};

} // namespace ps
