// SPDX-License-Identifier: GPL-3.0-or-later
// The daily market: each morning new prices and which kinds are offered.
#include "core/gamestate.h"
#include "core/numbers.h"
#include "core/random.h"
#include "ui/mainwindow.h"

namespace {
struct PriceRange {
    int32_t n;    // number of steps
    double base;  // lowest price / 10
};
// Entries 1..22: the price is (Random(n) + base) * 10 Gulden per 100 g.
constexpr PriceRange kPrices[kBuyableKinds] = {
    {9, 22},  {10, 18}, {17, 16}, {10, 16}, {9, 18},  {9, 19},  {9, 19},  {10, 19},
    {14, 24}, {8, 23},  {8, 25},  {11, 23}, {10, 21}, {9, 19},  {20, 16}, {15, 15},
    {12, 9},  {12, 9},  {13, 20}, {5, 20},  {7, 23},  {7, 20},
};
} // namespace

void TForm2::setthedaysprices()
{
    for (int k = 1; k <= kBuyableKinds; ++k) {
        const PriceRange& range = kPrices[k - 1];
        StrainCatalogue[k].price = (Random(range.n) + range.base) * 10;
    }
}

void TForm2::setthedaysavailities()
{
    for (int k = 1; k <= kHomegrown; ++k) {
        const int32_t r = Random(int32_t(Int(StrainCatalogue[k].rarity)));
        StrainCatalogue[k].soldOut = r >= 10 ? 1 : 0;
    }
    // The first day of a game offers every kind; the draws above are still made.
    if (game.daysLeft == 30)
        for (int k = 1; k <= kHomegrown; ++k)
            StrainCatalogue[k].soldOut = 0;
}
