// SPDX-License-Identifier: GPL-3.0-or-later
// The daily market: prices and availability.
#include "core/gamestate.h"
#include "core/random.h"
#include "tests/fixture.h"
#include "ui/forms.h"
#include "ui/mainwindow.h"

using MarketTest = GameTest;

// Seed 2026 gives a fixed sequence, so the 22 priced entries must come out exactly as in the
// table, entry k compared with expected[k - 1].
TEST_F(MarketTest, PricesAreDrawnInEntryOrderFromAFixedSeed)
{
    randSeed = 2026;
    Form2->setthedaysprices();
    const double expected[22] = {270, 270, 290, 230, 180, 240, 230, 240, 320, 240, 310,
                                 280, 270, 210, 210, 220, 190, 140, 280, 220, 260, 210};
    for (int k = 1; k <= 22; ++k)
        EXPECT_EQ(StrainCatalogue[k].price, expected[k - 1]) << StrainCatalogue[k].name.toStdString();
    EXPECT_EQ(StrainCatalogue[23].price, 0); // Homegrown has no price
    // exactly one draw per entry: the next draw is the 23rd of the sequence
    uint32_t seed = 2026;
    // Arithmetic on uint32_t wraps modulo 2^32, replaying the generator step seed * 134775813 + 1
    // twenty-two times; randSeed must equal the result, so setthedaysprices made one draw per
    // priced entry and none for entry 23.
    for (int i = 0; i < 22; ++i)
        seed = seed * 134775813u + 1u;
    EXPECT_EQ(randSeed, seed);
}

// Three thousand days from seed 1: each price must stay inside its entry's limits and be a
// multiple of ten, and both limits must actually be reached, so a range that narrowed fails as
// surely as one that widened.
TEST_F(MarketTest, PricesStayWithinEachKindsLimitsInStepsOfTen)
{
    struct Limits {
        double lowest, highest;
    };
    const Limits limits[22] = {{220, 300}, {180, 270}, {160, 320}, {160, 250}, {180, 260}, {190, 270},
                               {190, 270}, {190, 280}, {240, 370}, {230, 300}, {250, 320}, {230, 330},
                               {210, 300}, {190, 270}, {160, 350}, {150, 290}, {90, 200},  {90, 200},
                               {200, 320}, {200, 240}, {230, 290}, {200, 260}};
    double seenLow[22], seenHigh[22];
    // Both extremes start far outside any price, so the first day's price replaces them.
    std::fill(std::begin(seenLow), std::end(seenLow), 1e9);
    std::fill(std::begin(seenHigh), std::end(seenHigh), -1e9);
    randSeed = 1;
    for (int day = 0; day < 3000; ++day) {
        Form2->setthedaysprices();
        for (int k = 1; k <= 22; ++k) {
            const double p = StrainCatalogue[k].price;
            // ASSERT stops at the first bad price instead of reporting it on thousands of days.
            ASSERT_GE(p, limits[k - 1].lowest) << k;
            ASSERT_LE(p, limits[k - 1].highest) << k;
            ASSERT_EQ(std::fmod(p, 10), 0) << k;
            seenLow[k - 1] = std::min(seenLow[k - 1], p);
            seenHigh[k - 1] = std::max(seenHigh[k - 1], p);
        }
    }
    for (int k = 0; k < 22; ++k) { // both limits are reached
        EXPECT_EQ(seenLow[k], limits[k].lowest) << k + 1;
        EXPECT_EQ(seenHigh[k], limits[k].highest) << k + 1;
    }
}

TEST_F(MarketTest, AvailabilityDrawsEveryEntryAndTheFirstDayOffersAll)
{
    game.daysLeft = 12;
    randSeed = 2026;
    // Skipping 22 draws leaves availability on draws 23 to 45 of the seed-2026 sequence, the same
    // draws it gets after the prices on a real morning.
    for (int i = 0; i < 22; ++i) // skip the price draws of the fixed sequence
        Random(1);
    Form2->setthedaysavailities();
    // All 23 entries are listed, Homegrown included; 1 means sold out that day.
    const int expected[23] = {0, 1, 0, 1, 0, 0, 0, 0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 0, 0};
    for (int k = 1; k <= 23; ++k)
        EXPECT_EQ(StrainCatalogue[k].soldOut, expected[k - 1]) << StrainCatalogue[k].name.toStdString();

    // The same draws on the first day: everything offered, Asanti included.
    game.daysLeft = 30;
    randSeed = 2026;
    for (int i = 0; i < 22; ++i)
        Random(1);
    Form2->setthedaysavailities();
    for (int k = 1; k <= 23; ++k)
        EXPECT_EQ(StrainCatalogue[k].soldOut, 0) << k;
    uint32_t seed = 2026;
    for (int i = 0; i < 45; ++i)
        seed = seed * 134775813u + 1u;
    // On day 30 every entry is offered whatever the draws say, yet the 22 skipped draws plus 23
    // availability draws still move the seed 45 steps.
    EXPECT_EQ(randSeed, seed); // the 23 draws were still made
}

TEST_F(MarketTest, ANewGameStartsOnDayOneWithEveryKindOnOffer)
{
    EXPECT_EQ(game.daysLeft, 30);
    EXPECT_EQ(StrainCatalogue[16].name, QStringLiteral("Asanti"));
    for (int k = 1; k <= 23; ++k)
        EXPECT_EQ(StrainCatalogue[k].soldOut, 0) << k;
}

TEST_F(MarketTest, RareKindsAreOfferedAtTheirOdds)
{
    // Highlander (rarity 80) one day in eight, Standart (17) ten days in seventeen.
    game.daysLeft = 10;
    // The seed keeps advancing across calls, so each of the 16000 days gets fresh draws; the share
    // of days with soldOut 0 should come near 10 divided by the rarity, 0.125 and about 0.588.
    randSeed = 77;
    int highlander = 0, standart = 0;
    const int days = 16000;
    for (int d = 0; d < days; ++d) {
        Form2->setthedaysavailities();
        highlander += StrainCatalogue[15].soldOut == 0;
        standart += StrainCatalogue[20].soldOut == 0;
    }
    EXPECT_NEAR(highlander / double(days), 10.0 / 80, 0.01);
    EXPECT_NEAR(standart / double(days), 10.0 / 17, 0.015);
}
