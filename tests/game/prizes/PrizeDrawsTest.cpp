// The random picks of the prize screens: seeded statistics against their shares (chi-square under
// the 0.1% bound), the exact weighted table, and ranges that exclude their tops.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Random.h"
#include "game/prizes/PrizeDraws.h"
#include "game/prizes/PrizeTable.h"
#include "tests/game/prizes/PrizeFixture.h"

namespace ps::game::test {
namespace {

// Chi-square at the 0.1% level: 7, 8 and 1 degrees of freedom.
constexpr double kChi7 = 24.32, kChi8 = 26.12, kChi1 = 10.83;

// The fixed seed makes the statistics repeatable, so the test cannot fail by chance from run to
// run. Of 64000 rounds, each of the 8 sectors should get about 8000 and each turn count about
// 32000. The range asserts come before the counting because n - 1 and t - 4 are used as vector
// indices.
TEST(PrizeDraws, WheelSectorsAndTurnsAreUniform) {
    Random::Seed(7);
    std::vector<int> sectors(8, 0), turns(2, 0);
    for (int i = 0; i < 64000; ++i) {
        const int n = PrizeDraws::GetDwId();
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 8);
        ++sectors[size_t(n - 1)];
        const int t = PrizeDraws::WheelTurns();
        ASSERT_TRUE(t == 4 || t == 5) << t;
        ++turns[size_t(t - 4)];
    }
    EXPECT_LT(ChiSquare(sectors, std::vector<double>(8, 1)), kChi7);
    EXPECT_LT(ChiSquare(turns, {1, 1}), kChi1);
}

TEST(PrizeDraws, BoxPickIsUniformOverTheCoveredBoxesOnly) {
    Random::Seed(11);
    std::vector<int> first(9, 0);
    const std::vector<int> all = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    // Each of the nine boxes should come up about 10000 times.
    for (int i = 0; i < 90000; ++i) ++first[size_t(PrizeDraws::PickBox(all))];
    EXPECT_LT(ChiSquare(first, std::vector<double>(9, 1)), kChi8);

    // The ids have gaps on purpose: PickBox must return an id from the list, not a position in it,
    // which would be 0, 1 or 2.
    const std::vector<int> covered = {2, 5, 8};
    for (int i = 0; i < 3000; ++i) {
        const int id = PrizeDraws::PickBox(covered);
        ASSERT_TRUE(std::find(covered.begin(), covered.end(), id) != covered.end()) << "opened box " << id;
    }
    // An empty list gives -1, so a caller must check the result before using it as an index.
    EXPECT_EQ(PrizeDraws::PickBox({}), -1);
}

TEST(PrizeDraws, RandomNumFollowsTheRingWeights) {
    Random::Seed(13);
    const std::vector<int> w = PrizeDraws::ParseWeights(Prizes::kRingWeights);
    ASSERT_EQ(w, (std::vector<int>{30, 30, 26, 10, 1, 1, 1, 1}));
    std::vector<int> seen(8, 0);
    // The weights add up to 100, the total passed in, so each weight is a percentage: a box of
    // weight 1 expects about 1000 of the 100000 picks.
    for (int i = 0; i < 100000; ++i) ++seen[size_t(PrizeDraws::RandomNum(w, 100))];
    EXPECT_LT(ChiSquare(seen, {30, 30, 26, 10, 1, 1, 1, 1}), kChi7);
}

TEST(PrizeDraws, WeightedIndexTableForEveryRoll) {
    const std::vector<int> w = {30, 30, 26, 10, 1, 1, 1, 1};
    for (int r = 1; r <= 100; ++r) {
        int want;
        // A roll belongs to the first index whose running sum is greater than it. The sums are 30,
        // 60, 86, 96, 97, 98, 99 and 100, so 29 gives 0, 30 gives 1 and 96 gives 4. Roll 100 lies
        // below none of them and falls back to 0, which brings index 0 to 29 + 1 = 30 rolls,
        // exactly its weight.
        if (r <= 29 || r == 100) want = 0;
        else if (r <= 59) want = 1;
        else if (r <= 85) want = 2;
        else if (r <= 95) want = 3;
        else want = 4 + (r - 96);
        EXPECT_EQ(PrizeDraws::WeightedIndex(w, r), want) << "r = " << r;
    }
}

TEST(PrizeDraws, ParseWeightsCountsBadPartsAsZero) {
    // A bad part keeps its place as 0, so the weights after it stay with their own boxes.
    EXPECT_EQ(PrizeDraws::ParseWeights("5-x-7"), (std::vector<int>{5, 0, 7}));
    EXPECT_EQ(PrizeDraws::ParseWeights("12"), (std::vector<int>{12}));
}

TEST(PrizeDraws, BagRangesExcludeTheirTops) {
    Random::Seed(17);
    std::set<int> rewards, taps, themes;
    // With so many draws a missing value is practically ruled out, so comparing whole sets checks
    // both that each value occurs and that the top never does.
    for (int i = 0; i < 20000; ++i) {
        rewards.insert(PrizeDraws::BagReward());
        taps.insert(PrizeDraws::BagTaps());
        themes.insert(PrizeDraws::BagTheme());
    }
    EXPECT_EQ(rewards, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(taps, (std::set<int>{3, 4, 5, 6, 7}));
    EXPECT_EQ(themes, (std::set<int>{0, 1, 2, 3}));
}

TEST(PrizeTable, LadderGridAndBags) {
    struct Case {
        Prize got;
        int type, count;
        const char* log;
    };
    // Wheel sectors count from 1 and grid boxes from 0, so Wheel(1) and Grid(0) are both 100
    // coins. Type 1 is coins and type 2 is brawns. Bag(7), one past the last reward drawn, pays
    // nothing and logs nothing.
    const Case cases[] = {
        {Prizes::Wheel(1), 1, 100, "奖励100金币"}, {Prizes::Wheel(2), 2, 1, "奖励1体力"},
        {Prizes::Wheel(7), 1, 400, "奖励400金币"}, {Prizes::Wheel(8), 2, 4, "奖励4体力"},
        {Prizes::Grid(0), 1, 100, "奖励100金币"},  {Prizes::Grid(5), 2, 3, "奖励3体力"},
        {Prizes::Grid(8), 1, 2000, "奖励2000金币"}, {Prizes::Bag(6), 1, 400, "奖励400金币"},
        {Prizes::Bag(3), 2, 2, "奖励2体力"},       {Prizes::Bag(7), 1, 0, ""},
        {Prizes::RingPrize(0), 2, 10, "奖励10体力"}, {Prizes::RingPrize(3), 1, 1000, "奖励1000金币"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got.type, c.type) << c.log;
        EXPECT_EQ(c.got.count, c.count) << c.log;
        EXPECT_EQ(c.got.logText, c.log);
    }
    // Only the odd ids 1 to 7 are brawns; ids outside the table, such as 9 and 42, count as coins.
    for (int id : {0, 2, 4, 6, 8, 9, 42}) EXPECT_EQ(Prizes::GetDrawType(id), 1) << id;
    for (int id : {1, 3, 5, 7}) EXPECT_EQ(Prizes::GetDrawType(id), 2) << id;
}

} // namespace
} // namespace ps::game::test
