// SPDX-License-Identifier: GPL-3.0-or-later
// The coded score line and the high-score table with its file.
#include "core/gamestate.h"
#include "core/random.h"
#include "scores/highscore.h"
#include "scores/scoreline.h"
#include "tests/fixture.h"
#include "tests/scoretable.h"
#include "ui/forms.h"
#include "ui/kit/controls.h"
#include <QDir>

namespace {

const QString kNameOfSpaces = QStringLiteral("KBX").repeated(8); // eight blanks: 320 each

// A line with the name of eight blanks, a marker and six score letters.
QString lineWith(QChar marker, const QString& scoreLetters)
{
    return kNameOfSpaces + marker + scoreLetters;
}

} // namespace

TEST(ScoreLineCode, EitherLetterOfADigitReadsAsThatDigit)
{
    for (int d = 0; d < 10; ++d) {
        for (int k = 0; k < 2; ++k) {
            const QChar letter = QLatin1Char(DigitLetters[d][k]);
            SCOPED_TRACE(QString(letter).toStdString());
            EXPECT_EQ(digitOfLetter(letter), d);
            // Six of the same letter, not scaled: the digit six times.
            EXPECT_EQ(readScoreLine(lineWith(QLatin1Char('X'), QString(6, letter))).score, d * 111111);
        }
    }
    // Letters outside the code count as 0; the code never uses E F G H R V.
    for (const char* other : {"E", "F", "G", "H", "R", "V", "t", "1", " "})
        EXPECT_EQ(digitOfLetter(QLatin1Char(other[0])), 0) << other;
}

TEST(ScoreLineCode, TheMarkerSaysHowManyDigitsCount)
{
    const struct { char marker; int32_t score; } cases[] = {
        {'Q', 1}, {'P', 12}, {'S', 123}, {'U', 1234}, {'M', 12345},
        {'X', 123456}, {'Z', 123456}, {'E', 123456}, {'T', 123456},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readScoreLine(lineWith(QLatin1Char(c.marker), QStringLiteral("TBKILP"))).score, c.score) << c.marker;
}

TEST(ScoreLineCode, NameDigitsAboveTwoHundredAreTenTimesTheCode)
{
    // 650 -> 65 "A"; 100 stays 100 "d"; 200 stays 200 "È"; 320 -> " "; 660 -> "B"; 000 ends the name.
    const QString line = QStringLiteral("OSATXADAXKBXOOX") + QString(9, QLatin1Char('X')) + QStringLiteral("XXXXXXX");
    const ScoreLine read = readScoreLine(line);
    EXPECT_EQ(read.name, QStringLiteral("Ad\u00C8 B") + QString(3, QChar(0)));
    EXPECT_EQ(shownName(read.name), QStringLiteral("Ad\u00C8 B"));
    EXPECT_EQ(shownName(readScoreLine(placeholderScoreLine()).name), QString());
    EXPECT_EQ(readScoreLine(placeholderScoreLine()).score, 0);
}

TEST(ScoreLineCode, NamesAndScoresComeBackAsTheTableShowsThem)
{
    const struct {
        const char* name;
        double money;
        const char* marker;
        const char* readName;
        int32_t readScore;
    } cases[] = {
        {"ABC", 1234.56, "U", "ABC     ", 1234},
        {"", 5, "Q", "        ", 5},
        {"ABCDEFGHIJKL", 50, "P", "ABCDEFGH", 50},
        {"JO", 500, "S", "JO      ", 500},
        {"KIM", 5000, "U", "KIM     ", 5000},
        {"ZOE", 50000, "M", "ZOE     ", 50000},
        {"MAX", 500000, "X", "MAX     ", 500000},
        {"A", 99.99, "P", "A       ", 99},
        {"A", 1, "Q", "A       ", 1},
        {"A", 999999.99, "X", "A       ", 999999},
        // A fraction of a Gulden is 0, not 50000; a million or more is capped.
        {"A", 0.5, "X", "A       ", 0},
        {"A", 1000000, "X", "A       ", 999999},
        {"A", 2.5e7, "X", "A       ", 999999},
        // Characters the code cannot carry back are stored as "?".
        {"MÄX€", 10, "P", "MÄX€    ", 10},
        {"MÜßIG", 10, "P", "M??IG   ", 10},
        {"É日😀x", 10, "P", "???x    ", 10},
        {"abc~", 10, "P", "abc~    ", 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString marker;
        const QString line = makeScoreLine(QString::fromUtf8(c.name), c.money, marker);
        EXPECT_EQ(line.size(), kScoreLineLength);
        EXPECT_EQ(marker, QLatin1String(c.marker));
        EXPECT_EQ(line[24], marker[0]);
        for (int i = 0; i < kScoreLineLength; ++i) {
            if (i != 24) {
                EXPECT_TRUE(QStringLiteral("XATMBDKUINLSPOQCJZYW").contains(line[i])) << i;
            }
        }
        const ScoreLine read = readScoreLine(line);
        EXPECT_EQ(read.name, QString::fromUtf8(c.readName));
        EXPECT_EQ(read.score, c.readScore);
    }
}

TEST(ScoreLineCode, TheSameNameAndScoreGiveDifferentLinesThatReadTheSame)
{
    randSeed = 99;
    QString marker;
    const QString first = makeScoreLine(QStringLiteral("ANNA"), 4321, marker);
    const QString second = makeScoreLine(QStringLiteral("ANNA"), 4321, marker);
    EXPECT_NE(first, second);
    EXPECT_EQ(readScoreLine(first).name, readScoreLine(second).name);
    EXPECT_EQ(readScoreLine(first).score, 4321);
    EXPECT_EQ(readScoreLine(second).score, 4321);
    // Both letters of a digit turn up: over many lines every letter is used.
    QString seen;
    for (int i = 0; i < 50; ++i)
        seen += makeScoreLine(QStringLiteral("ANNA"), 4321, marker);
    for (int d = 0; d < 9; ++d) // "ANNA" (650 780 780 650) and 432100 use every digit but 9
        for (int k = 0; k < 2; ++k)
            EXPECT_TRUE(seen.contains(QLatin1Char(DigitLetters[d][k]))) << DigitLetters[d][k];
}

// --- the table and its file

using HighScoreTable = GameTest;

TEST_F(HighScoreTable, ANewEntryGoesAboveTheOldEqualScoreAndTheLowestIsDropped)
{
    writeTableFile(tensUpToHundred());
    QString marker;
    game.pendingScoreLine = makeScoreLine(QStringLiteral("NEW"), 50.75, marker);

    Form13->hiloadin();

    EXPECT_EQ(Form13->ListBox2->rows(),
              QStringList({"100", "", "90", "80", "70", "60", "50", "50", "40", "30", "20"}));
    EXPECT_EQ(Form13->ListBox1->rows(),
              QStringList({"S100    ", "", "S90     ", "S80     ", "S70     ", "S60     ", "NEW     ", "S50     ",
                           "S40     ", "S30     ", "S20     "}));
    EXPECT_EQ(Form13->ListBox3->rows(),
              QStringList({"   1.", " ", "   2.", "   3.", "   4.", "   5.", "   6.", "   7.", "   8.", "   9.", " 10."}));
    EXPECT_EQ(game.lowestListedScore, 20);
    EXPECT_EQ(tableOnDisk(), (QList<NamedScore>{{"S20", 20}, {"S30", 30}, {"S40", 40}, {"S50", 50}, {"NEW", 50},
                                                {"S60", 60}, {"S70", 70}, {"S80", 80}, {"S90", 90}, {"S100", 100}}));
    EXPECT_EQ(readBytes(kScoreTableFile).size(), 10 * 33);
    EXPECT_EQ(fakes().messages, QStringList({"!!!!!!!!!!!!!!!!!!!!!!"}));
    EXPECT_EQ(game.newEntryMerged, 0);
    EXPECT_TRUE(game.pendingScoreLine.isEmpty());
}

TEST_F(HighScoreTable, WithNothingWaitingTheFileStaysAsItWas)
{
    writeTableFile(tensUpToHundred());
    const QByteArray before = readBytes(kScoreTableFile);

    Form13->hiloadin();

    EXPECT_EQ(readBytes(kScoreTableFile), before);
    EXPECT_TRUE(fakes().messages.isEmpty());
    EXPECT_EQ(game.lowestListedScore, 10);
    EXPECT_EQ(Form13->ListBox2->row(0), QStringLiteral("100"));
    EXPECT_EQ(Form13->ListBox2->row(10), QStringLiteral("10"));
}

TEST_F(HighScoreTable, ANamedScoreOfZeroGivesWayToThePlaceholder)
{
    writeTableFile(QList<NamedScore>{{"ZERO", 0}} + tensUpToHundred(20));

    Form13->hiloadin();

    EXPECT_EQ(crlfLines(kScoreTableFile).first(), placeholderScoreLine());
    EXPECT_EQ(Form13->ListBox1->row(10), QString());
    EXPECT_EQ(Form13->ListBox2->row(10), QStringLiteral("0"));
    EXPECT_EQ(game.lowestListedScore, 0);
}

TEST_F(HighScoreTable, ATableThatCannotBeReadIsLeftAloneAndReportedOnce)
{
    ASSERT_TRUE(QDir().mkdir(kScoreTableFile));
    QString marker;
    game.pendingScoreLine = makeScoreLine(QStringLiteral("NEW"), 700, marker);

    Form13->hiloadin();
    Form13->hiloadin(); // the same trouble again: no second box

    // One message, and no merge message: the new entry is not in the table.
    ASSERT_EQ(fakes().messages.size(), 1);
    EXPECT_TRUE(fakes().messages[0].contains(QStringLiteral("dontdel.res cannot be read")));
    EXPECT_FALSE(Form13->ListBox1->rows().contains(QStringLiteral("NEW     ")));
    EXPECT_TRUE(QFileInfo(kScoreTableFile).isDir());
    EXPECT_EQ(game.lowestListedScore, 0);
    QDir().rmdir(kScoreTableFile);

    Form13->hiloadin(); // mended: it works, and a later trouble is reported again
    EXPECT_EQ(crlfLines(kScoreTableFile).size(), 10);
    QFile::remove(kScoreTableFile);
    QDir().mkdir(kScoreTableFile);
    Form13->hiloadin();
    EXPECT_EQ(fakes().messages.size(), 2);
    QDir().rmdir(kScoreTableFile);
}

TEST_F(HighScoreTable, ATableThatCannotBeWrittenIsReportedAndShownWithoutTheNewEntry)
{
    // Nothing can be created in /proc, not even by an administrator.
    const QString here = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QStringLiteral("/proc")));
    QString marker;
    game.pendingScoreLine = makeScoreLine(QStringLiteral("NEW"), 700, marker);
    Form13->hiloadin();
    QDir::setCurrent(here);

    // What is shown is what the disk holds: an empty table. One message says
    // why, and no merge message claims otherwise.
    ASSERT_EQ(fakes().messages.size(), 1);
    EXPECT_TRUE(fakes().messages[0].contains(QStringLiteral("dontdel.res cannot be saved")));
    EXPECT_TRUE(fakes().messages[0].contains(QStringLiteral("no new score is added to it")));
    EXPECT_EQ(Form13->ListBox1->row(0), QString());
    EXPECT_EQ(Form13->ListBox2->row(0), QStringLiteral("0"));
    EXPECT_EQ(game.lowestListedScore, 0);
}
