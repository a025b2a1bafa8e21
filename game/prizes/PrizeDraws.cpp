/*
 * Holds the random picks and the weight arithmetic behind them. RandomNum only adds the roll to
 * WeightedIndex, which is deterministic for a given r.
 */
#include "game/prizes/PrizeDraws.h"

#include <charconv>

#include "engine/core/Random.h"

namespace ps::game::PrizeDraws {

int WheelTurns() { return Random::Range(4, 6); }
int GetDwId() { return Random::Range(1, 9); }

int PickBox(const std::vector<int>& covered) {
    if (covered.empty()) return -1;
    return covered[size_t(Random::Range(0, int(covered.size())))];
}

int WeightedIndex(const std::vector<int>& rate, int r) {
    int sum = 0;
    for (size_t i = 0; i < rate.size(); ++i) {
        sum += rate[i];
        // With weights 30-30-26-10-1-1-1-1, r = 29 gives index 0 and r = 30 gives 1. For r = 100
        // no sum is greater, so the fallback 0 completes index 0's 30 values out of 100.
        if (sum > r) return int(i);
    }
    return 0;
}

int RandomNum(const std::vector<int>& rate, int total) { return WeightedIndex(rate, Random::Range(1, total + 1)); }

std::vector<int> ParseWeights(std::string_view text) {
    std::vector<int> out;
    size_t from = 0;
    // The <= lets an empty last part through: "5-" gives 5 and 0, and an empty text gives a single
    // 0.
    while (from <= text.size()) {
        size_t dash = text.find('-', from);
        std::string_view part = text.substr(from, dash == std::string_view::npos ? text.npos : dash - from);
        int v = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
        out.push_back(ec == std::errc() && end == part.data() + part.size() ? v : 0);
        if (dash == std::string_view::npos) break;
        from = dash + 1;
    }
    return out;
}

int BagReward() { return Random::Range(0, 7); }
int BagTaps() { return Random::Range(3, 8); }
int BagTheme() { return Random::Range(0, 4); }

} // namespace ps::game::PrizeDraws
