// SPDX-License-Identifier: GPL-3.0-or-later
// The one record of game variables and the strain catalogue.
// Every rule of the game reads and writes these directly; a new game
// (TForm1::restarter) resets them in place. Nothing here is ever saved.
#pragma once
#include <QString>
#include <cstdint>

struct StrainEntry {
    QString name;           // display name; also the key a buy-list row is matched back by
    double kind = 0;        // 0 Grass, 1 Piece (2 would be "Skuff", no entry has it)
    double price = 0;       // today's purchase price, Gulden per 100 g
    double avgBuyPrice = 0; // average price paid, Gulden per 100 g; 0 = never bought
    double qualityGrade = 0;// lower is better
    double rarity = 0;      // availability divisor
    double stock = 0;       // grams held
    double soldOut = 0;     // 1 = not offered today
};

struct GameState {
    // A loop counter shared by the main window's routines. Every loop of the
    // game keeps a counter of its own instead: the day's visits call routines
    // that loop over the catalogue, and one shared counter would cut the day
    // short. So nothing reads or writes this one.
    int32_t loopIndex = 0;
    double money = 0;            // cash in Gulden; may go negative
    double dayIncome = 0;        // takings of the day being played
    double daysLeft = 0;         // 30 on the first business day, keeps counting below 0
    double captionPick = 0;      // caption number last drawn, 1..90
    double serviceCost = 0;      // Gulden per day for the ticked shop services
    double plantGrowth = 0;      // percent; > 49 harvestable, >= 100 over-ripe
    double plantQualityGrade = 0;// grade of the growing crop, never below 5
    double harvestYield = 0;     // grams the crop would give now
    double yieldPotential = 0;   // grams at 100 % growth
    double purchaseTotal = 0;    // cost of the order in the buy panel
    double groupSize = 0;        // persons in the group now in the shop
    double customerWantsGrass = 0;
    double customerWantsPiece = 0;
    double customersToday = 0;   // visits coming today, at most 18
    double customersTotal = 0;   // visits of the whole game
    double gramsSoldTotal = 0;   // grams sold in the whole game
    QString randomCaption;
    QString cropQualityText;
    int32_t waterState = 0;      // slow-down cycle of the water bar: 0, 1, 2, -1
    int32_t recommendations = 0; // extra visits earned for tomorrow
    int32_t buyKindCount = 0;    // used entries of buyKinds
    int32_t reputation = 0;
    uint8_t busted = 0;          // a razzia ended the game
    uint8_t timerHold = 1;       // a modal window of the day is up: the water timer rests
    uint8_t day15EventDone = 0;
    uint8_t day5EventDone = 0;
    int32_t buyKinds[4] = {0, 0, 0, 0}; // 1 Grass, 2 Piece, per buy-list row
    uint8_t allowClose = 0;      // the main window may be closed
    int32_t logoTick = 0;
    uint8_t ownsSheep = 0;
    uint8_t trainingMode = 0;
    uint8_t ownsSodiumLamp = 0;
    uint8_t ownsReflector = 0;
    uint8_t ownsAquasystem = 0;
    uint8_t ownsHothouse = 0;
    uint8_t ownsGrowEnhancers = 0;
    uint8_t activeServices[6] = {0, 0, 0, 0, 0, 0}; // mirrors the ticks of the six service boxes
    uint8_t autoCursor = 1;
    int32_t launcherTicks = 0;
    double razziaFrame = 0;
    QString pendingScoreLine;    // coded score line waiting for the next hiloadin
    int32_t lowestListedScore = 0;
    uint8_t newEntryMerged = 0;
    QString scoreMarker;
    int32_t bannerTick = 0;
};

extern GameState game;
// 1-based: entries 1..22 can be bought, 23 is "Homegrown"; entry 0 is unused.
extern StrainEntry StrainCatalogue[24];

constexpr int kHomegrown = 23;
constexpr int kBuyableKinds = 22;

// The grams in stock of one type (0 Grass, 1 Piece), "Homegrown" counting as Grass.
double stockTotal(double kind);

// Writes all 23 names and every field of every entry, and switches the auto cursor on.
void thedopes();

// Centres the pointer on the coming box when the player has the auto cursor on.
void autocentre();
