// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/gamestate.h"
#include "ui/kit/platform.h"

GameState game;
StrainEntry StrainCatalogue[24];

namespace {
// A plain row for the constexpr table below. thedopes copies it into a StrainEntry.
struct DopeRow {
    const char* name;
    double kind, qualityGrade, rarity, soldOut;
};
// name, kind (0 Grass, 1 Piece), grade, rarity, sold out at the start of a game
constexpr DopeRow kDopes[23] = {
    {"White Widow", 0, 7, 26, 0},
    {"Sweet Jane", 0, 10, 20, 0},
    {"Northern Lights", 0, 8, 26, 0},
    {"K2", 0, 10, 23, 0},
    {"Malawi P", 1, 11, 24, 0},
    {"Jamaica Export", 1, 12, 18, 0},
    {"Durban Poison", 0, 10, 24, 0},
    {"Kali Black Mist", 1, 9.5, 22, 0},
    {"Nepal Gold", 1, 6.5, 37, 0},
    {"Siam", 1, 9, 25, 0},
    {"Mild New Zee", 0, 6, 29, 0},
    {"Afghan Indica", 1, 8, 30, 0},
    {"Oily Egg", 1, 8.5, 25, 0},
    {"Egg Marroc", 1, 9, 24, 0},
    {"Highlander", 1, 7.9, 80, 0},
    {"Asanti", 0, 10, 70, 1},
    {"Russian Ruderalis", 0, 17, 29, 0},
    {"Kasa", 1, 15.5, 29, 0},
    {"Super Turk", 1, 10, 22, 0},
    {"Standart", 1, 12.5, 17, 0},
    {"Krisl Grass", 0, 13.5, 17, 0},
    {"Silver Haze", 0, 9.2, 21, 0},
    {"Homegrown", 0, 0, 0, 0},
};
} // namespace

void thedopes()
{
    // Row i-1 of the table fills catalogue entry i. For example, i = 1 takes "White Widow" from
    // kDopes[0]. Entry 0 is never touched.
    for (int i = 1; i <= 23; ++i) {
        const DopeRow& row = kDopes[i - 1];
        StrainEntry& e = StrainCatalogue[i];
        // Resetting the entry first clears the price, average buy price and stock left from the
        // last game. The fields the table lacks stay 0.
        e = StrainEntry{};
        e.name = QString::fromUtf8(row.name);
        e.kind = row.kind;
        e.qualityGrade = row.qualityGrade;
        e.rarity = row.rarity;
        e.soldOut = row.soldOut;
    }
    game.autoCursor = 1;
}

double stockTotal(double kind)
{
    double total = 0;
    // Entry 0 is skipped, and entry kHomegrown is the last one counted. Kinds are compared
    // exactly, which works because the table stores only 0 and 1.
    for (int k = 1; k <= kHomegrown; ++k)
        if (StrainCatalogue[k].kind == kind)
            total += StrainCatalogue[k].stock;
    return total;
}

void autocentre()
{
    // With autoCursor 0 the pointer stays where the player left it.
    if (game.autoCursor == 1)
        centrecursor();
}
