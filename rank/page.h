// SPDX-License-Identifier: GPL-3.0-or-later
// The ranking's web page, its style sheet and its JSON: built from the board,
// every text escaped, no script.
#pragma once
#include "rank/store.h"
#include <QString>
#include <string>
#include <vector>

struct Board;

// A message at the top of the page, after a submission.
struct PageNote {
    enum class Kind { None, Entered, Refused };
    Kind kind = Kind::None;
    QString text;
    QString markLine;   // the coded line of the entry to mark
};

std::string renderPage(const Board& board, const PageNote& note);
// The first `limit` of `best` as a JSON array.
std::string renderTopJson(const std::vector<RankedEntry>& best, int limit);
// {"error": reason}
std::string errorJson(const QString& reason);
// {"rank": N, "name": ..., "score": ...}
std::string enteredJson(const RankedEntry& entry);
// The style sheet: the game's colours, a layout that reads well on a phone.
const std::string& styleSheet();

// Text for HTML: & < > " ' as character references.
QString escapeHtml(const QString& text);
// The time of entry as ISO 8601 in UTC, to the second.
QString isoTime(qint64 msSinceEpoch);
