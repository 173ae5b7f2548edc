// SPDX-License-Identifier: GPL-3.0-or-later
// The table file's reader as a function of bytes: whatever the bytes hold, it
// gives ten entries in order, keeps the best of those it can read, and a
// second read of what it keeps gives the same again.
#include "scores/scoreline.h"
#include "scores/tablefile.h"
#include <QList>
#include <gtest/gtest.h>
#include <random>

namespace {

QByteArray lineOf(const char* name, double score)
{
    QString marker;
    return makeScoreLine(QString::fromLatin1(name), score, marker).toLatin1();
}

// What must hold whatever the bytes are.
void expectSound(const QByteArray& bytes)
{
    const ScoreTable table = parseScoreTable(bytes);
    ASSERT_EQ(table.lines.size(), 10);
    int32_t previous = 0;
    for (const QString& line : table.lines) {
        EXPECT_TRUE(isScoreLine(line.toLatin1())) << line.toStdString();
        const int32_t score = readScoreLine(line).score;
        EXPECT_GE(score, previous);
        previous = score;
    }
    const QByteArray written = tableBytes(table.lines);
    EXPECT_EQ(table.damaged, bytes != written);
    const ScoreTable again = parseScoreTable(written);
    EXPECT_EQ(again.lines, table.lines);
    EXPECT_FALSE(again.damaged);
    EXPECT_EQ(again.entries, 10);
    // Every entry the bytes hold in full takes part: none is kept if fewer
    // than ten were read, and every kept line was one of them.
    int placeholders = 0;
    for (const QString& line : table.lines) {
        if (line == placeholderScoreLine())
            ++placeholders;
        else
            EXPECT_TRUE(bytes.contains(line.toLatin1()));
    }
    EXPECT_GE(placeholders, 10 - table.entries);
}

} // namespace

TEST(ScoreTableBytes, WhatIsReadFromTheBytes)
{
    QByteArray twelveEqual;
    QList<QByteArray> equalLines;
    for (char c = 'A'; c < 'A' + 12; ++c) {
        const char name[2] = {c, 0};
        equalLines << lineOf(name, 50);
        twelveEqual += equalLines.last() + "\n";
    }
    const QByteArray one = lineOf("ONE", 1);
    // The limit cuts a 40-letter line after 31 letters: that is no entry.
    QByteArray straddling(kTableReadLimit - 31, '\n');
    straddling += lineOf("LONG", 9).repeated(2).left(40) + "\r\n";

    const struct {
        const char* what;
        QByteArray bytes;
        int entries;
        int strayLines;
        bool cut;
        bool damaged;
    } cases[] = {
        {"nothing", QByteArray(), 0, 0, false, true},
        {"one entry, no line end", one, 1, 0, false, true},
        {"one entry after a byte-order mark", "\xEF\xBB\xBF" + one + "\r\n", 1, 0, false, true},
        {"a byte-order mark further on is no entry", one + "\r\n\xEF\xBB\xBF" + one, 1, 1, false, true},
        {"lower case is no entry", one.toLower(), 0, 1, false, true},
        {"an LF then a CR is two line ends", one + "\n\r" + one, 2, 0, false, true},
        {"twelve equal scores", twelveEqual, 12, 0, false, true},
        {"a line cut by the limit", straddling, 0, 0, true, true},
        {"ten placeholders in their own form", QByteArray("XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX\r\n").repeated(10), 10,
         0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ScoreTable table = parseScoreTable(c.bytes);
        EXPECT_EQ(table.entries, c.entries);
        EXPECT_EQ(table.strayLines, c.strayLines);
        EXPECT_EQ(table.cut, c.cut);
        EXPECT_EQ(table.damaged, c.damaged);
        expectSound(c.bytes);
    }
    // Of equal scores the later line stays the higher: the first two go.
    QStringList lastTen;
    for (const QByteArray& line : equalLines.mid(2))
        lastTen << QString::fromLatin1(line);
    EXPECT_EQ(parseScoreTable(twelveEqual).lines, lastTen);
}

TEST(ScoreTableBytes, AnyDamageGivesTenOrderedEntriesThatReadBackTheSame)
{
    // A whole table, then damaged again and again at random: bytes changed,
    // line ends of every kind put in or taken out, pieces cut or doubled.
    QByteArray whole;
    for (int s = 10; s <= 100; s += 10)
        whole += lineOf("S", s) + "\r\n";
    std::mt19937 draw(20260);
    const char ends[] = {'\r', '\n', ' ', 'X', 'A', '\0', '\xEF'};
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes = whole;
        const int changes = 1 + int(draw() % 6);
        for (int k = 0; k < changes && !bytes.isEmpty(); ++k) {
            const qsizetype at = qsizetype(draw() % bytes.size());
            switch (draw() % 5) {
            case 0: bytes[at] = char(draw() % 256); break;
            case 1: bytes.insert(at, ends[draw() % sizeof ends]); break;
            case 2: bytes.remove(at, 1 + qsizetype(draw() % 40)); break;
            case 3: bytes.insert(at, bytes.mid(at, qsizetype(draw() % 70))); break;
            case 4: bytes.replace("\r\n", draw() % 2 ? "\r" : "\n"); break;
            }
        }
        SCOPED_TRACE(bytes.toPercentEncoding().toStdString());
        expectSound(bytes);
        if (testing::Test::HasFailure())
            break;
    }
}
