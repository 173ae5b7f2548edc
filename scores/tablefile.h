// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score table on disk: reading "dontdel.res" without ever blocking,
// making sense of a damaged copy without losing an entry, and keeping a
// damaged file aside. It is written whole by saveWhole (ui/kit/files.h).
#pragma once
#include "scores/scoreline.h"
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// The table file, in the working folder.
extern const QString kScoreTableFile;


// Ten lines need 330 bytes; no more than this is ever read of the table file.
// A longer file counts as damaged.
constexpr qsizetype kTableReadLimit = 64 * 1024;

// How reading a file went.
enum class TableRead { Read, Missing, Unreadable };

struct TableBytes {
    TableRead how = TableRead::Missing;
    QByteArray bytes;   // what was read: at most kTableReadLimit + 1 bytes
    QString problem;    // why the file cannot be read
};

// Reads the first kTableReadLimit + 1 bytes of a file. Only a regular file is
// opened, and never in a way that waits: a link, a folder, a FIFO or a device
// "cannot be read" and is left as it is.
TableBytes readTableFile(const QString& name = kScoreTableFile);

// What a table file's bytes hold.
struct ScoreTable {
    QStringList lines;        // always ten lines of 31 code letters, ascending by score
    int entries = 0;          // lines that read as an entry
    int strayLines = 0;       // lines with text that is no entry
    bool cut = false;         // the bytes went past kTableReadLimit; the rest was not read
    bool damaged = false;     // the bytes are not exactly `lines` in the table's CR LF form
};

// Makes sense of a table file's bytes. Lines may end in CR LF, LF or a lone CR,
// and a leading UTF-8 byte-order mark is skipped. Every line that reads as an
// entry (31 code letters, blanks and tabs around it ignored) takes part; of
// them the ten best are kept, ascending by score, an equal score keeping the
// file's order. Places no entry fills are placeholder lines, in front.
// A second read of tableBytes(lines) gives the same lines and is not damaged.
ScoreTable parseScoreTable(QByteArrayView bytes);

// Whether a line, without its line end, is an entry: 24 name letters and 6
// score letters from DigitLetters, a capital letter between them as marker.
bool isScoreLine(QByteArrayView line);

// The table's one written form: each line ended by CR LF.
QByteArray tableBytes(const QStringList& lines);

// Keeps the damaged file `name` beside it, as "<name>.damaged", or
// "<name>.damaged.2" and so on when an earlier copy is in the way (which is
// never overwritten). A copy of this very file kept earlier is used again.
// Returns the copy's name, or an empty string with `error` saying why not.
QString keepDamagedCopy(const QString& name, QString& error);
