// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/daybook.h"

namespace {

// Rows are kept in the order they were booked. There is one watcher, which is empty until
// watchDayBook sets it.
QList<DayRow> rows;
std::function<void()> watching;

void changed()
{
    if (watching)
        watching();
}

} // namespace

const QList<DayRow>& dayBook()
{
    return rows;
}

void bookDay(const DayRow& row)
{
    rows << row;
    changed();
}

void clearDayBook()
{
    // Clearing an empty book changes nothing and does not call the watcher.
    if (rows.isEmpty())
        return;
    rows.clear();
    changed();
}

void watchDayBook(std::function<void()> watcher)
{
    watching = std::move(watcher);
}
