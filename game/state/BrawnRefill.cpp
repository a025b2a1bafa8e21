#include "game/state/BrawnRefill.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/state/BrawnManager.h"
#include "game/state/DateTimeText.h"

namespace ps::game {

std::string FormatCountdown(int seconds) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d", seconds / 60, seconds % 60);
    return buf;
}

BrawnRefillTick RunBrawnRefill(BrawnManager& wallet) {
    BrawnRefillTick tick;
    const double now = Clock::Current().Now();
    const std::string stored = wallet.GetBrawnsTime();
    std::optional<double> since = DateTimeTextToEpoch(stored);
    if (!since || *since > now) {
        // An unreadable or future time would otherwise stop the refill for good.
        Log::Warning("体力恢复时间无效, 从现在重新计时: " + stored);
        wallet.SetGetBrawnsTime(NowDateTimeText());
        since = DateTimeTextToEpoch(wallet.GetBrawnsTime());
    }
    const double elapsed = std::max(0.0, now - since.value_or(now));
    const int64_t s = int64_t(std::trunc(elapsed)); // whole seconds, for the countdown and the count
    tick.elapsedSeconds = s;
    const int period = wallet.BrawnsTime;

    if (wallet.Brawns() < wallet.BrawnsMax) {
        tick.counting = true;
        tick.remainingSeconds = int(period - s % period);
        tick.countdown = FormatCountdown(tick.remainingSeconds);
    }
    // The exact time, not the whole seconds: a period and a half second has passed a period.
    if (elapsed > period) {
        wallet.AddBrawnByTime(int(std::min<int64_t>(s / period, INT_MAX)));
        wallet.SetGetBrawnsTime(NowDateTimeText());
        tick.refilled = true;
    }
    return tick;
}

} // namespace ps::game
