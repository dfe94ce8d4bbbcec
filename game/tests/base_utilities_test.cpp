/*
 * Checks the base conversions and the random generator against fixed tables. It covers text-to-int
 * parsing of signs, empty input and stray characters, and int-to-text without padding. It covers
 * integer powers, which return 1 for exponents of zero or below and wrap in 32 bits. It checks Rnd
 * both against the recurrence recomputed in the test and against the first draws for seed 1.
 */
#include <gtest/gtest.h>

#include "base/conversions.h"
#include "base/random.h"

namespace zorban {

namespace {

struct TextToIntCase {
    std::string text;
    int32_t expected;
};

TEST(TextToInt, ReadsDigitsSignsAndTheLineFeedQuirk) {
    const TextToIntCase cases[] = {
        {"07", 7},   {"12", 12},
        {"5", 5},    {"-35", -35},
        {"+35", 35}, {"", 0},
        {"-", 0},    {"5\n", 12},  // the line feed counts as a digit: 50 + (10 - 48)
        {"99", 99},  {"2147483647", 2147483647},
    };
    // The text is printed in quotes so that a failing empty or line-feed case can be told apart.
    for (const auto& c : cases)
        EXPECT_EQ(TextToInt(c.text), c.expected) << '"' << c.text << '"';
}

TEST(IntToText, WritesWithoutLeadingZeros) {
    const std::pair<int32_t, std::string> cases[] = {
        {0, "0"}, {5, "5"}, {10, "10"}, {100, "100"}, {120, "120"}, {99999999, "99999999"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(IntToText(value), text) << value;
}

TEST(Powers, AreOneForZeroAndNegativeExponents) {
    EXPECT_EQ(PowerOfTen(0), 1);
    EXPECT_EQ(PowerOfTen(-3), 1);
    EXPECT_EQ(PowerOfTen(9), 1000000000);
    EXPECT_EQ(IntPower(2, 10), 1024);
    EXPECT_EQ(IntPower(7, -1), 1);
    // 10^10 wraps in 32 bits as the old arithmetic did: 10000000000 mod 2^32.
    EXPECT_EQ(PowerOfTen(10), 1410065408);
}

TEST(Random, FollowsTheLinearCongruentialRecurrence) {
    const uint32_t seed = 12345;
    SeedRandom(seed);
    uint32_t state = seed;
    for (int i = 0; i < 1000; ++i) {
        // The uint32_t product and sum wrap modulo 2^32; the draw takes bits 16 to 30, so every
        // expected value lies in 0 to 32767.
        state = state * 214013u + 2531011u;
        ASSERT_EQ(Rnd(), static_cast<int>((state >> 16) & 0x7FFF)) << "draw " << i;
    }
}

TEST(Random, FirstDrawsOfSeedOneAreTheClassicSequence) {
    SeedRandom(1);
    const int expected[] = {41, 18467, 6334, 26500, 19169};
    for (int value : expected)
        EXPECT_EQ(Rnd(), value);
}

}  // namespace

}  // namespace zorban
