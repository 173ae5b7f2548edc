// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers for the high-score tests: table files made from names and
// scores, and the file's lines read back.
#pragma once
#include "scores/highscore.h"
#include "scores/scoreline.h"
#include <QFile>
#include <QList>
#include <QPair>
#include <QStringList>

using NamedScore = QPair<QString, double>;

// A table file of the given entries, in the given order, lines ended by CR LF.
inline void writeTableFile(const QList<NamedScore>& entries)
{
    QByteArray bytes;
    QString marker;
    for (const NamedScore& e : entries)
        bytes += makeScoreLine(e.first, e.second, marker).toLatin1() + "\r\n";
    QFile file(kScoreTableFile);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

// The entries "S<from>", ..., "S100" with the scores from, from + 10, ..., 100.
inline QList<NamedScore> tensUpToHundred(int from = 10)
{
    QList<NamedScore> table;
    for (int s = from; s <= 100; s += 10)
        table << NamedScore(QStringLiteral("S%1").arg(s), s);
    return table;
}

// The lines of a file that ends every line with CR LF (nothing after the last).
inline QStringList crlfLines(const QString& name)
{
    QStringList lines = QString::fromUtf8(readBytes(name)).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The table file read back: (name, score) per line, in file order.
inline QList<NamedScore> tableOnDisk()
{
    QList<NamedScore> out;
    for (const QString& line : crlfLines(kScoreTableFile)) {
        const ScoreLine read = readScoreLine(line);
        out << NamedScore(shownName(read.name).trimmed(), read.score);
    }
    return out;
}
