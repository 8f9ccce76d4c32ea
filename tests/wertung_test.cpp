// The rules of the thirteen categories, the sort they rely on, and the highest possible game.
#include "sheet/wertung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

using Dice = std::array<int, 5>;

int score(const Dice& d, int category)
{
    return wertung(d[0], d[1], d[2], d[3], d[4], category);
}

// Categories 1..13: ones .. sixes, three and four of a kind, full house, small and large straight,
// five of a kind, chance.
struct Row {
    // In any order; 0 is a blank die.
    Dice dice;
    // Indexed from 0, so category c stands at points[c - 1].
    std::array<int, 13> points;
    const char* why;
};

// The upper six count only their own face, the kinds and chance add up all five dice, and the rest
// pay fixed points. So 2 5 2 5 5 gives 4 for the twos, 15 for the fives, 19 for three of a kind
// and for chance, and 25 for the full house.
const Row rows[] = {
    {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "five blank dice score nothing anywhere"},
    {{4, 4, 4, 4, 4}, {0, 0, 0, 20, 0, 0, 20, 20, 25, 0, 0, 50, 20}, "five of a kind is also a full house"},
    {{2, 5, 2, 5, 5}, {0, 4, 0, 0, 15, 0, 19, 0, 25, 0, 0, 0, 19}, "unsorted full house"},
    {{5, 2, 2, 2, 2}, {0, 8, 0, 0, 5, 0, 13, 13, 0, 0, 0, 0, 13}, "four and one is no full house"},
    {{6, 4, 1, 3, 2}, {1, 2, 3, 4, 0, 6, 0, 0, 0, 30, 0, 0, 16}, "small straight with a gap to the sixth"},
    {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 0, 0, 0, 0, 30, 40, 0, 15}, "large straight 1-5"},
    {{6, 5, 4, 3, 2}, {0, 2, 3, 4, 5, 6, 0, 0, 0, 30, 40, 0, 20}, "large straight 2-6 falling"},
    {{4, 1, 3, 1, 2}, {2, 2, 3, 4, 0, 0, 0, 0, 0, 30, 0, 0, 11}, "small straight with a duplicate"},
    {{6, 3, 5, 1, 4}, {1, 0, 3, 4, 5, 6, 0, 0, 0, 30, 0, 0, 19}, "only the window 3-6"},
    {{2, 3, 5, 6, 6}, {0, 2, 3, 0, 5, 12, 0, 0, 0, 0, 0, 0, 22}, "four different values but no window"},
    {{1, 0, 2, 3, 4}, {1, 2, 3, 4, 0, 0, 0, 0, 0, 30, 40, 0, 10}, "a blank die counts as 0 in the large straight"},
    {{0, 5, 0, 6, 0}, {0, 0, 0, 0, 5, 6, 11, 0, 0, 0, 0, 0, 11}, "three blanks make three of a kind"},
    {{3, 3, 0, 3, 3}, {0, 0, 12, 0, 0, 0, 12, 12, 0, 0, 0, 0, 12}, "four of a kind beside a blank"},
    {{0, 0, 0, 5, 5}, {0, 0, 0, 0, 10, 0, 10, 0, 0, 0, 0, 0, 10}, "blanks never make a full house"},
    {{5, 5, 5, 5, 0}, {0, 0, 0, 0, 20, 0, 20, 20, 0, 0, 0, 0, 20}, "five of a kind needs all five"},
    {{1, 1, 1, 2, 2}, {3, 4, 0, 0, 0, 0, 7, 0, 25, 0, 0, 0, 7}, "full house with the triple below"},
    {{6, 6, 6, 6, 6}, {0, 0, 0, 0, 0, 30, 30, 30, 25, 0, 0, 50, 30}, "five sixes"},
    {{1, 1, 2, 2, 3}, {2, 4, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9}, "two pairs"},
    {{3, 4, 4, 5, 6}, {0, 0, 3, 8, 5, 6, 0, 0, 0, 30, 0, 0, 22}, "small straight 3-6 with a pair inside"},
};

} // namespace

TEST(Wertung, EveryCategoryOfTheTable)
{
    for (const Row& row : rows)
        for (int category = 1; category <= 13; ++category)
            EXPECT_EQ(score(row.dice, category), row.points[category - 1])
                << row.why << ", category " << category;
}

TEST(Wertung, NumbersOutsideTheSheetScoreNothing)
{
    // Five sixes score in several valid categories, so a 0 here can only come from the number; 0
    // and 14 are the nearest neighbours of the valid range.
    for (int category : {0, 14, -1, 100})
        EXPECT_EQ(score({6, 6, 6, 6, 6}, category), 0) << category;
}

TEST(Wertung, HighestPossibleGameIs375)
{
    // Every roll of five dice, blanks included: the best each category can give.
    int best[14] = {};
    // Left unset, as the loops give each die its value before score reads it. They cover 7^5 =
    // 16807 rolls, and best is indexed by category, with best[0] unused.
    Dice d;
    for (d[0] = 0; d[0] <= 6; ++d[0])
        for (d[1] = 0; d[1] <= 6; ++d[1])
            for (d[2] = 0; d[2] <= 6; ++d[2])
                for (d[3] = 0; d[3] <= 6; ++d[3])
                    for (d[4] = 0; d[4] <= 6; ++d[4])
                        for (int c = 1; c <= 13; ++c)
                            best[c] = std::max(best[c], score(d, c));
    int upper = 0, lower = 0;
    for (int c = 1; c <= 6; ++c)
        upper += best[c];
    for (int c = 7; c <= 13; ++c)
        lower += best[c];
    // Five of each face: 5 + 10 + 15 + 20 + 25 + 30.
    EXPECT_EQ(upper, 105);
    // Categories 7 to 13 in order: 30 + 30 + 25 + 30 + 40 + 50 + 30.
    EXPECT_EQ(lower, 235);
    // The 35 is the upper bonus, added by hand because wertung scores single categories only.
    EXPECT_EQ(upper + 35 + lower, 375);
}

TEST(Sortieren, EveryOrderComesOutAscending)
{
    // Each set must be listed ascending: it serves as the expected result, and next_permutation
    // stops once it wraps round to the sorted order, so a later start would skip orders. Repeated
    // values give fewer orders: 120 for the first set, 10 for the second.
    for (Dice values : {Dice{0, 1, 2, 3, 4}, Dice{2, 2, 5, 5, 5}, Dice{-3, 0, 0, 6, 6}, Dice{1, 1, 1, 1, 1}}) {
        Dice order = values;
        // The body runs before the first permutation, so the sorted order is tested too, and the
        // set of equal values gets its single pass.
        do {
            // sortieren changes its arguments in place; the copy keeps order intact for
            // next_permutation and for the failure message.
            Dice d = order;
            sortieren(d[0], d[1], d[2], d[3], d[4]);
            EXPECT_EQ(d, values) << order[0] << order[1] << order[2] << order[3] << order[4];
        } while (std::next_permutation(order.begin(), order.end()));
    }
}
