// SPDX-License-Identifier: GPL-3.0-or-later
// The day book: one row for every business day of the game, written as the
// day ends, for the chart. A new game empties it; like the rest of the game
// state it is never saved.
#pragma once
#include <QList>
#include <functional>

struct DayRow {
    double daysLeft = 0;   // the day as the game counts it: 30 on the first day, then down past 0
    double money = 0;      // the money after the day, as the history's "-Money:" line has it
    double takings = 0;    // what the groups paid, before the Mafia's half
    double mafia = 0;      // the Mafia's half of the takings
    double services = 0;   // what the shop services cost that day
    double visits = 0;     // the groups that came into the shop
    double grams = 0;      // grams sold that day
    double reputation = 0; // the shop's reputation after the day

    bool operator==(const DayRow&) const = default;
};

// The rows of the game so far, the first day first.
const QList<DayRow>& dayBook();
void bookDay(const DayRow& row);
// A new game starts an empty book.
void clearDayBook();

// Runs after every change of the book (a chart on show draws it again). One
// watcher at a time; an empty function stops the watching.
void watchDayBook(std::function<void()> watcher);
