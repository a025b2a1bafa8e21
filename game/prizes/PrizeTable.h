#pragma once
// The prizes of the wheel, the grid, the lucky draw and the lucky bags, and paying them.
//
// The wheel's sector n, the grid's box n - 1 and the lucky bags' reward n - 1 share one ladder:
// 100 coins, 1 brawn, 200 coins, 2 brawns ... 400 coins, 4 brawns; the grid's ninth box pays 2000.
#include <string>
#include <string_view>

namespace ps::game {

struct Prize {
    int type = 1;  // the tip's picture: 1 coins, 2 brawns
    int count = 0; // coins or brawns paid
    std::string logText;
};

namespace Prizes {

inline constexpr int kCoins = 1;
inline constexpr int kBrawns = 2;

Prize Ladder(int step);       // step 0..7 of the shared ladder (anything else: nothing, count 0)
Prize Wheel(int sector);      // sector 1..8
Prize Grid(int box);          // box 0..8
Prize Bag(int reward);        // reward 0..6
int GetDrawType(int box);     // 2 for the odd boxes 1, 3, 5, 7; 1 for every other id

// The lucky draw's ring: boxes 0..3 pay coins or brawns, 4..7 set an item key.
inline constexpr int kRingBoxes = 8;
inline constexpr std::string_view kRingWeights = "30-30-26-10-1-1-1-1";
bool RingIsItem(int box);
Prize RingPrize(int box);               // boxes 0..3
std::string_view RingItemKey(int box);  // boxes 4..7: the store key written with 1
std::string_view RingItemName(int box); // boxes 4..7: the name shown (Chinese in both languages)

// Logs the prize's text and pays it into the wallet. A prize of count 0 pays and logs nothing.
void Pay(const Prize& p);

} // namespace Prizes
} // namespace ps::game
