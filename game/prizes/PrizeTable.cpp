/*
 * Turns the number drawn on each prize screen into a Prize value and pays such values out. Wheel,
 * Grid and Bag convert their own numbering into a Ladder step, while the ring has its own tables.
 * Nothing reaches the wallet until Pay is called.
 */
#include "game/prizes/PrizeTable.h"

#include <array>

#include "engine/core/Log.h"
#include "game/state/BrawnManager.h"

namespace ps::game::Prizes {

namespace {
struct RingItem {
    std::string_view key, name;
};
constexpr std::array<RingItem, 4> kRingItems = {{{"ItemTrailer3", "运车拖车"},
                                                 {"ItemTruck3", "橙丰卡车"},
                                                 {"ItemTrailer4", "运载拖车"},
                                                 {"ItemTrailer5", "食物拖车"}}};
} // namespace

Prize Ladder(int step) {
    if (step < 0 || step > 7) return {kCoins, 0, {}};
    // Integer division pairs the steps: step 4 gives 100 * (4 / 2 + 1) = 300 coins, and step 5
    // gives 5 / 2 + 1 = 3 brawns.
    if (step % 2 == 0) {
        const int coins = 100 * (step / 2 + 1);
        return {kCoins, coins, "奖励" + std::to_string(coins) + "金币"};
    }
    const int brawns = step / 2 + 1;
    return {kBrawns, brawns, "奖励" + std::to_string(brawns) + "体力"};
}

Prize Wheel(int sector) { return Ladder(sector - 1); }

Prize Grid(int box) {
    // Box 8 is answered before Ladder, which would treat it as out of range and give nothing.
    if (box == 8) return {kCoins, 2000, "奖励2000金币"};
    return Ladder(box);
}

// Ladder would accept step 7, so the bag's shorter range is checked here; -1 asks for the empty
// prize.
Prize Bag(int reward) { return reward >= 0 && reward <= 6 ? Ladder(reward) : Ladder(-1); }

int GetDrawType(int box) { return box == 1 || box == 3 || box == 5 || box == 7 ? kBrawns : kCoins; }

bool RingIsItem(int box) { return box >= 4 && box < kRingBoxes; }

Prize RingPrize(int box) {
    switch (box) {
    case 0: return {kBrawns, 10, "奖励10体力"};
    case 1: return {kCoins, 600, "奖励600金币"};
    case 2: return {kBrawns, 20, "奖励20体力"};
    case 3: return {kCoins, 1000, "奖励1000金币"};
    // Item boxes 4..7 also end here, with count 0, so Pay ignores them.
    default: return {kCoins, 0, {}};
    }
}

// The range check keeps the index within 0..3: box 6 reads entry 2.
std::string_view RingItemKey(int box) { return RingIsItem(box) ? kRingItems[size_t(box - 4)].key : std::string_view(); }
std::string_view RingItemName(int box) {
    return RingIsItem(box) ? kRingItems[size_t(box - 4)].name : std::string_view();
}

void Pay(const Prize& p) {
    if (p.count <= 0) return;
    Log::Info(p.logText);
    if (p.type == kBrawns) BrawnManager::Instance().AddBrawns(p.count);
    else BrawnManager::Instance().AddCoins(p.count);
}

} // namespace ps::game::Prizes
