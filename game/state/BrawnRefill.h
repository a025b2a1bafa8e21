#pragma once
// The time refill of brawns, run by the main menu on every frame tick while it is shown: one brawn per
// BrawnsTime seconds since the stored refill time, never past BrawnsMax, and a countdown to the next one.
// Once more than a whole period has passed (to the fraction of a second) the refill runs and the timer restarts from now, dropping the seconds
// beyond the last whole period (also when the count is already full and nothing is added).
#include <cstdint>
#include <string>

namespace ps::game {

class BrawnManager;

struct BrawnRefillTick {
    int64_t elapsedSeconds = 0; // whole seconds since the stored refill time, before this tick's restart
    bool counting = false;      // brawns below the maximum: show the countdown
    int remainingSeconds = 0;   // to the next brawn, when counting
    std::string countdown;      // "mm:ss", when counting
    bool refilled = false;      // a period had passed: the refill ran and the timer restarted
};

// One tick against Clock::Current(). A stored time that does not parse, or lies in the future (the
// device clock was set back), restarts the timer from now instead of freezing the refill.
BrawnRefillTick RunBrawnRefill(BrawnManager& wallet);

// Minutes and seconds, each with at least two digits: 299 -> "04:59", 300 -> "05:00".
std::string FormatCountdown(int seconds);

} // namespace ps::game
