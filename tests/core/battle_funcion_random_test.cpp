/*
 * Compares the game's generator and its range functions with std::mt19937 under the same seed.
 * Both sides advance in step, so a draw too many or too few in one call makes the later
 * comparisons fail as well. This pins the exact sequence of results, not just their range.
 */
#include <climits>
#include <cstdint>
#include <random>

#include <gtest/gtest.h>

#include "core/battle_funcion.h"
#include "engine/base/log.h"

namespace foothill {
namespace {

TEST(MersenneTwisterTest, GivesTheReferenceSequence) {
    MersenneTwister generator(5489);
    EXPECT_EQ(generator.rand(), 3499211612u);
    // One draw above and 9998 here make 9999, so the next is the 10000th.
    for (int i = 1; i < 9999; ++i) generator.rand();
    EXPECT_EQ(generator.rand(), 4123659995u);  // the 10000th output of the reference code
}

TEST(MersenneTwisterTest, RangesTakeOneDrawModuloTheSpan) {
    MersenneTwister generator(42);
    std::mt19937 reference(42);
    EXPECT_EQ(generator.rand(7, 7), 7u);  // no draw
    EXPECT_EQ(generator.rand(3, 12), 3 + reference() % 10);
    EXPECT_EQ(generator.rand(12, 3), 3 + reference() % 10);
    // The span of 2^32 does not fit in 32 bits and wraps to 0, so there is no modulo and the raw
    // draw comes back.
    EXPECT_EQ(generator.rand(0, UINT32_MAX), reference());
    // With one argument the bound is left out: 10 gives 0 to 9, and 0 gives the raw draw.
    EXPECT_EQ(generator.rand(10), reference() % 10);
    EXPECT_EQ(generator.rand(0), reference());
}

// Each case draws once from the shared generator, seeded alike for the reference.
TEST(GetRandomTest, DrawsBetweenBothBoundsInEitherOrder) {
    BattleFuncion::SetRandomSeed(77);
    std::mt19937 reference(77);
    // The reference is not advanced here, so equal bounds must not use up a draw.
    EXPECT_EQ(BattleFuncion::GetRandom(5, 5), 5);
    EXPECT_EQ(BattleFuncion::GetRandom(3, 1), static_cast<int>(1 + reference() % 3));
    // A range below zero is drawn by magnitude and then negated: a remainder of 0 gives -1, not
    // -3.
    EXPECT_EQ(BattleFuncion::GetRandom(-3, -1), -static_cast<int>(1 + reference() % 3));
    EXPECT_EQ(BattleFuncion::GetRandom(-1, -3), -static_cast<int>(1 + reference() % 3));
    // Across zero the count starts at the lower bound: remainder 0 gives -2 and remainder 4 gives
    // 2.
    EXPECT_EQ(BattleFuncion::GetRandom(-2, 2), -2 + static_cast<int>(reference() % 5));
    EXPECT_EQ(BattleFuncion::GetRandom(INT_MIN, INT_MAX), static_cast<int>(0x80000000u + reference()));
    // The magnitude reaches 0x80000000, one more than an int holds, so the negation is done
    // unsigned; that largest value becomes INT_MIN.
    EXPECT_EQ(BattleFuncion::GetRandom(INT_MIN, -1), static_cast<int>(0u - (1 + reference() % 0x80000000u)));
    EXPECT_EQ(BattleFuncion::GetRandomPCT(), static_cast<int>(1 + reference() % 100));
}

TEST(GetRandomTest, ANegativeUpperBoundIsLoggedAndTakenAsZero) {
    LogCapture log;
    BattleFuncion::SetRandomSeed(9);
    std::mt19937 reference(9);
    // With -1 taken as 0, the bounds 4 and 0 span five values.
    EXPECT_EQ(BattleFuncion::GetRandom(4, -1), static_cast<int>(reference() % 5));
    EXPECT_EQ(log.Count("GetRandom max <0 -1"), 1);
    EXPECT_EQ(BattleFuncion::GetRandom(0, -1), 0);  // an empty list: the caller must check
    EXPECT_EQ(BattleFuncion::GetRandom(0, 3), static_cast<int>(reference() % 4));
}

TEST(GetRandomTest, PercentRollsStayWithinOneToAHundred) {
    BattleFuncion::SetRandomSeed(1);
    // Both start at the opposite end, so they meet 1 and 100 only if those were rolled, and a roll
    // outside would show.
    int low = 100;
    int high = 1;
    for (int i = 0; i < 5000; ++i) {
        const int roll = BattleFuncion::GetRandomPCT();
        low = std::min(low, roll);
        high = std::max(high, roll);
    }
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 100);
}

}  // namespace
}  // namespace foothill
