// SPDX-License-Identifier: GPL-3.0-or-later
// A coded score file as the game saves it (the game's own writer), for a name,
// a sum of money and the grams sold, with a local table of ten entries below it.
#pragma once
#include "core/random.h"
#include "scores/scorefile.h"
#include "scores/scoreline.h"
#include <QByteArray>
#include <QStringList>

inline ScoreFileFacts scoreFileFacts(const QString& name, double money, double grams)
{
    QStringList table;
    QString marker;
    for (int k = 1; k <= 10; ++k)
        table << makeScoreLine(QStringLiteral("S%1").arg(k), k * 10, marker);
    ScoreFileFacts facts;
    facts.name = name;
    facts.money = money;
    facts.time = QStringLiteral("14:52:01");
    facts.date = QStringLiteral("12.12.2026");
    facts.gramsSold = grams;
    facts.table = table;
    facts.scoreLine = makeScoreLine(name.leftJustified(kNameLength, QLatin1Char(' ')), money, marker);
    return facts;
}

// The lines as the save writes them: UTF-8, each ended by CR LF.
inline QByteArray scoreFileBytes(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

// `seed` picks the check numbers and the letters.
inline QByteArray makeScoreFile(const QString& name, double money, double grams, uint32_t seed = 1)
{
    randSeed = seed;
    const ScoreFileFacts facts = scoreFileFacts(name, money, grams);
    return scoreFileBytes(codedScoreFileLines(facts));
}
