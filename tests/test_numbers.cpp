// SPDX-License-Identifier: GPL-3.0-or-later
// The random generator and the one number format.
#include "core/numbers.h"
#include "core/random.h"
#include <gtest/gtest.h>
#include <vector>

// Each Random call moves the shared randSeed on, so a sequence holds only when the seed is set
// just before the draws and nothing else draws in between.
TEST(RandomGenerator, FollowsTheKnownSequences)
{
    struct Case {
        uint32_t seed;
        int32_t range;
        std::vector<int32_t> draws;
    };
    const Case cases[] = {
        {0, 100, {0, 3, 86, 20, 27, 67}},
        {12345, 10, {3, 2, 0, 5, 6, 3, 4, 0}},
    };
    for (const Case& c : cases) {
        randSeed = c.seed;
        std::vector<int32_t> got;
        for (size_t i = 0; i < c.draws.size(); ++i)
            got.push_back(Random(c.range));
        EXPECT_EQ(got, c.draws) << "seed " << c.seed;
    }
}

TEST(RandomGenerator, ZeroRangeGivesZeroAndStillAdvances)
{
    randSeed = 0;
    EXPECT_EQ(Random(0), 0);
    // One draw takes seed 0 to 1 even with a range of 0, so the next draw is the one the seed-0
    // sequence would give second.
    EXPECT_EQ(randSeed, 1u);
    EXPECT_EQ(Random(100), 3); // the second draw of the seed-0 sequence
}

TEST(RandomGenerator, StaysInRange)
{
    randSeed = 987654321;
    for (int i = 0; i < 5000; ++i) {
        const int32_t r = Random(7);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 7);
    }
}

// Values keep at most 15 significant digits. From 1E15 up and below 0.0001 they switch to E
// notation without a plus sign or leading zeros, and -0 writes as 0.
TEST(NumberFormat, WritesGeneralFormat)
{
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {300, "300"},
        {27.5, "27.5"},
        {-3, "-3"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {999999999999999, "999999999999999"},
        {1e15, "1E15"},
        {1.5e16, "1.5E16"},
        {0.0001, "0.0001"},
        {0.00001, "1E-5"},
        {-0.5, "-0.5"},
        {-0.0, "0"},
        {0, "0"},
        {550, "550"},
        {-49, "-49"},
        {1234.56, "1234.56"},
        {0.12, "0.12"},
        {100000, "100000"},
        {-1e-7, "-1E-7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(num(c.value).toStdString(), c.text) << "value " << c.value;
}

// Floating rounding leaves v a little under 2. IntNear rounds to the nearest whole number and gets
// 2, while Int cuts toward zero and gets 1. The atLeast tolerance accepts 72 against a requirement
// that drifted just past it, yet still turns down 71.99.
TEST(WholeNumbers, NoiseDoesNotFlipACut)
{
    // (Random(16) + 5) / 10 + 8 / 12 times 1.2 is 2 in exact arithmetic.
    const double v = ((5.0 + 5) / 10 + 8.0 / 12) * 1.2;
    EXPECT_LT(v, 2.0); // the noise the tolerance is for
    EXPECT_EQ(IntNear(v), 2);
    EXPECT_EQ(Int(v), 1);
    // grade 6 x 1.6 x 750 / 100 is 72.
    const double required = 6 * 1.6 * 750 / 100;
    EXPECT_GT(required, 72.0);
    EXPECT_TRUE(atLeast(72, required));
    EXPECT_FALSE(atLeast(71.99, required));
    EXPECT_EQ(IntNear(-2.5), -2);
    EXPECT_EQ(Int(-2.5), -2);
}
