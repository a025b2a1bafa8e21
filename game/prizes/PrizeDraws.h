#pragma once
// Every random pick of the prize screens, each a small function of its own so that tests can drive
// it. All take their numbers from the game's one seeded stream (Random), whose integer range
// excludes its top.
#include <string_view>
#include <vector>

namespace ps::game::PrizeDraws {

int WheelTurns();  // extra full turns of a spin: 4 or 5
int GetDwId();     // the wheel's sector: 1..8
// The index of a covered box, uniformly from `covered`; -1 when it is empty.
int PickBox(const std::vector<int>& covered);
// The lucky draw: r uniformly from 1 to `total`, then WeightedIndex.
int RandomNum(const std::vector<int>& rate, int total);
// The first index whose running sum of `rate` is greater than r; 0 when there is none.
int WeightedIndex(const std::vector<int>& rate, int r);
// "30-30-26-10-1-1-1-1" as numbers; a part that is not a whole number counts 0.
std::vector<int> ParseWeights(std::string_view text);
int BagReward(); // the lucky-bag reward: 0..6
int BagTaps();   // taps or bags a lucky bag needs: 3..7
int BagTheme();  // the tap panel's theme: 0..3

} // namespace ps::game::PrizeDraws
