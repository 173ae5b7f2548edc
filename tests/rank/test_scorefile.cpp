// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a coded score file back: a file as the game writes it checks out,
// whatever its line ends; a file changed in any of the ways a player might
// try is refused, each with its reason.
#include "core/numbers.h"
#include "scores/scorefile.h"
#include "tests/rank/scorefilemaker.h"
#include <functional>
#include <gtest/gtest.h>

namespace {

// Prints a QString as quoted UTF-8 text in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

const QString kName = QStringLiteral("JAN");
constexpr double kMoney = 1234.56;
// The base file's grams. They are read back as 12.345 dope sold, a factor of 1000.
constexpr double kGrams = 12345;

QStringList linesOf(const QByteArray& bytes)
{
    // makeScoreFile ends every line with CR LF, so splitting leaves one empty string after the
    // last line end, which is removed.
    QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    lines.removeLast(); // after the last line end
    return lines;
}

// The valid file every change starts from, as lines.
QStringList baseLines()
{
    // Seed 777 makes the same file as the other calls with it. The tests rely on this, for example
    // when comparing scoreLine with baseLines()[10].
    return linesOf(makeScoreFile(kName, kMoney, kGrams, 777));
}

// The check numbers' texts in the base file, read from a reading of it.
struct CheckTexts {
    QString a1, b1, a2, b2, c;
};

CheckTexts checkTexts(const ScoreFileEntry& e)
{
    // The five check texts are recomputed from the reading's r1 and r2 with the same formulas. For
    // C with r2 = 0: (0 + 7 + 1234.56) × 3 = 3724.68, plus 1234.56 is 4959.24, times 5 is 24796.2.
    return {num((e.r1 + 7.0) * 17), num((e.r2 + 7.0) * 19), num((e.r1 + 7 + kMoney) * 3),
            num((e.r2 + 7 + kMoney) * 3), num(((e.r2 + 7 + kMoney) * 3 + kMoney) * 5)};
}

// `text` with the digit at `at` turned into the next one.
QString nextDigit(QString text, qsizetype at)
{
    // Adding 1 modulo 10 turns '9' into '0', so the digit always changes. The character at `at`
    // must be a digit.
    text[at] = QChar(u'0' + (text[at].digitValue() + 1) % 10);
    return text;
}

void setCodedLine(QStringList& lines, const QString& coded)
{
    for (int k = 0; k < 11; ++k)
        lines[10 + 2 * k] = coded;
}

QString codedLine(const QString& name, double money)
{
    QString marker;
    // The name is padded with spaces to kNameLength before encoding. The marker that makeScoreLine
    // fills is not used.
    return makeScoreLine(name.leftJustified(kNameLength, QLatin1Char(' ')), money, marker);
}

} // namespace

TEST(ScoreFileReading, TheBaseFileChecksOut)
{
    const ScoreFileReading r = readScoreFile(makeScoreFile(kName, kMoney, kGrams, 777));
    ASSERT_TRUE(r.ok()) << r.reason().toStdString();
    EXPECT_EQ(r.entry.name, kName);
    EXPECT_EQ(r.entry.score, kMoney);
    EXPECT_EQ(r.entry.dopeSold, 12.345);
    // The coded score is the whole part of the money, 1234 for 1234.56.
    EXPECT_EQ(r.entry.codedScore, 1234);
    EXPECT_EQ(r.entry.time, QStringLiteral("14:52:01"));
    EXPECT_EQ(r.entry.date, QStringLiteral("12.12.2026"));
    EXPECT_EQ(r.entry.scoreLine, baseLines()[10]);
}

TEST(ScoreFileReading, ChangedFilesAreRefusedWithTheirReason)
{
    const QStringList base = baseLines();
    const ScoreFileReading original = readScoreFile(scoreFileBytes(base));
    ASSERT_TRUE(original.ok());
    const CheckTexts t = checkTexts(original.entry);
    // These asserts pin the check lines' layout that the cases below rebuild. A change in
    // makeScoreFile then fails here once instead of in every case.
    ASSERT_EQ(base[31], t.a1 + QStringLiteral("52123") + t.b1);
    ASSERT_EQ(base[32], t.a2 + QStringLiteral("0180") + t.b2);
    ASSERT_EQ(base[33], QStringLiteral("54461391758 PN - Q1 - CODE:") + t.c);

    struct Case {
        std::string what;
        std::function<void(QStringList&)> change;
        ScoreFileFault fault;
        int line; // 0: any
    };
    std::vector<Case> cases = {
        {"the score raised by 1", [](QStringList& l) { l[3] = QStringLiteral("Score : 1235.56"); },
         ScoreFileFault::ChecksDoNotMatch, 32},
        {"the score raised by 1 and the coded line made for it",
         [](QStringList& l) {
             l[3] = QStringLiteral("Score : 1235.56");
             setCodedLine(l, codedLine(kName, 1235.56));
         },
         ScoreFileFault::ChecksDoNotMatch, 32},
        {"the coded line of another game", [](QStringList& l) { setCodedLine(l, codedLine(QStringLiteral("PIET"), 5000)); },
         ScoreFileFault::CodeDoesNotMatch, 11},
        {"one copy of the coded line from another game",
         [](QStringList& l) { l[20] = codedLine(QStringLiteral("PIET"), kMoney); }, ScoreFileFault::CodeDoesNotMatch, 21},
        {"a coded line with a letter outside the code",
         [](QStringList& l) { setCodedLine(l, l[10].left(30) + QLatin1Char('E')); }, ScoreFileFault::CodeDoesNotMatch, 11},
        {"line 5 removed", [](QStringList& l) { l.removeAt(4); }, ScoreFileFault::LineNotAsWritten, 5},
        {"a table line removed", [](QStringList& l) { l.removeAt(19); }, ScoreFileFault::LineNotAsWritten, 30},
        {"an extra line at the end", [](QStringList& l) { l << QStringLiteral("more"); }, ScoreFileFault::ExtraLines, 39},
        {"an extra line inside", [](QStringList& l) { l.insert(3, QStringLiteral("Score : 999999")); },
         ScoreFileFault::LineNotAsWritten, 5},
        {"the head of another file", [](QStringList& l) { l[0] = QStringLiteral("Grasshaven  3  Highscore :"); },
         ScoreFileFault::NotScoreFile, 1},
        {"the score not a number", [](QStringList& l) { l[3] = QStringLiteral("Score : lots"); },
         ScoreFileFault::LineNotAsWritten, 4},
        {"a score with a leading zero", [](QStringList& l) { l[3] = QStringLiteral("Score : 01234.56"); },
         ScoreFileFault::LineNotAsWritten, 4},
        {"the dope sold without its unit", [](QStringList& l) { l[7] = QStringLiteral("Dope sold : 12.345"); },
         ScoreFileFault::LineNotAsWritten, 8},
        {"a check line too long", [](QStringList& l) { l[32] += QString(100, QLatin1Char('1')); },
         ScoreFileFault::LineTooLong, 33},
        {"a coded line too long", [](QStringList& l) { l[12] += QLatin1Char('X'); }, ScoreFileFault::LineTooLong, 13},
        {"the noise line with other characters", [](QStringList& l) { l[35][5] = QLatin1Char('#'); },
         ScoreFileFault::LineNotAsWritten, 36},
    };
    // Each check number with one digit changed: its first and its last.
    const std::pair<const char*, std::function<void(QStringList&, int)>> numbers[] = {
        {"A1", [t](QStringList& l, int at) { l[31] = nextDigit(t.a1, at) + QStringLiteral("52123") + t.b1; }},
        {"B1", [t](QStringList& l, int at) { l[31] = t.a1 + QStringLiteral("52123") + nextDigit(t.b1, at); }},
        {"A2", [t](QStringList& l, int at) { l[32] = nextDigit(t.a2, at) + QStringLiteral("0180") + t.b2; }},
        {"B2", [t](QStringList& l, int at) { l[32] = t.a2 + QStringLiteral("0180") + nextDigit(t.b2, at); }},
        {"C", [t](QStringList& l, int at) { l[33] = QStringLiteral("54461391758 PN - Q1 - CODE:") + nextDigit(t.c, at); }},
    };
    const QString texts[] = {t.a1, t.b1, t.a2, t.b2, t.c};
    for (int n = 0; n < 5; ++n) {
        const int last = int(texts[n].size()) - 1;
        for (int at : {0, last}) {
            const auto change = numbers[n].second;
            cases.push_back({std::string(numbers[n].first) + " with digit " + std::to_string(at) + " changed",
                             [change, at](QStringList& l) { change(l, at); }, ScoreFileFault::ChecksDoNotMatch, 32});
        }
    }

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case changes its own copy of the untouched base.
        QStringList lines = base;
        c.change(lines);
        const ScoreFileReading r = readScoreFile(scoreFileBytes(lines));
        // The faults are compared as ints so that gtest prints them as numbers when they differ.
        EXPECT_EQ(int(r.fault), int(c.fault)) << r.reason().toStdString();
        if (c.line) {
            EXPECT_EQ(r.line, c.line) << r.reason().toStdString();
        }
        // Every refusal, whatever its fault, must carry a reason to show.
        EXPECT_FALSE(r.reason().isEmpty());
    }
}

TEST(ScoreFileReading, DamagedOrForeignBytesAreRefused)
{
    const QByteArray good = makeScoreFile(kName, kMoney, kGrams, 777);
    const struct {
        const char* what;
        QByteArray bytes;
        ScoreFileFault fault;
    } cases[] = {
        {"cut short", good.left(good.size() / 3), ScoreFileFault::LineMissing},
        {"cut in the noise line", good.left(good.size() - 200), ScoreFileFault::LineNotAsWritten},
        {"cut after line 34", good.left(good.indexOf("54461391758")) + "54461391758 PN - Q1 - CODE:1\r\n",
         ScoreFileFault::LineMissing},
        {"empty", QByteArray(), ScoreFileFault::NotScoreFile},
        {"a NUL byte", QByteArray(good).replace("JAN", QByteArray("J\0N", 3)), ScoreFileFault::NotText},
        {"not UTF-8", QByteArray(good).replace("JAN", "J\xff\xfeN"), ScoreFileFault::NotText},
        {"a picture", QByteArray("\x89PNG\r\n\x1a\n") + QByteArray(200, '\0'), ScoreFileFault::NotText},
        {"over 16 KiB", good + QByteArray(kMaxScoreFileBytes, '\n'), ScoreFileFault::TooLarge},
        {"a page of text", QByteArray("Dear ranking,\r\nmy score was 1000000.\r\n"), ScoreFileFault::NotScoreFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The file is read a second time only to print the reason with a failure.
        EXPECT_EQ(int(readScoreFile(c.bytes).fault), int(c.fault)) << readScoreFile(c.bytes).reason().toStdString();
    }
}

TEST(ScoreFileReading, ScoresTheSixDigitsCannotHoldAreRefused)
{
    // A whole part of 0, as for 0.5 and 0.0, or of seven digits, from 1000000 up, cannot be
    // ranked. The edges 1 and 999999.99 are accepted.
    for (double money : {0.5, 0.0, 1000000.0, 2500000.0}) {
        SCOPED_TRACE(money);
        const ScoreFileReading r = readScoreFile(makeScoreFile(kName, money, kGrams, 5));
        EXPECT_EQ(int(r.fault), int(ScoreFileFault::CannotRank)) << r.reason().toStdString();
    }
    EXPECT_TRUE(readScoreFile(makeScoreFile(kName, 1, kGrams, 5)).ok());
    EXPECT_TRUE(readScoreFile(makeScoreFile(kName, 999999.99, kGrams, 5)).ok());
}

TEST(ScoreFileReading, TheWaysAFileTravelsAreAccepted)
{
    const QByteArray crlf = makeScoreFile(kName, kMoney, kGrams, 777);
    // The same file with LF only and with lone CR line ends must read the same.
    const QByteArray lf = QByteArray(crlf).replace("\r\n", "\n");
    const QByteArray cr = QByteArray(crlf).replace("\r\n", "\r");
    QStringList comma = baseLines();
    // Only the score, dope sold and two of the check lines get ',' as the decimal separator.
    for (int i : {3, 7, 32, 33})
        comma[i].replace(QLatin1Char('.'), QLatin1Char(','));
    QStringList emptyName = baseLines();
    // A name line with nothing after the colon is accepted as an empty name.
    emptyName[2] = QStringLiteral("Name  :");
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"CR LF", crlf},
        {"LF", lf},
        {"lone CR", cr},
        {"a byte-order mark", "\xEF\xBB\xBF" + crlf},
        {"without the last line end", crlf.chopped(2)},
        {"without the two empty lines at the end", crlf.chopped(4)},
        {"with empty lines added at the end", crlf + "\r\n\r\n\r\n"},
        {"\",\" as the decimal separator", scoreFileBytes(comma)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ScoreFileReading r = readScoreFile(c.bytes);
        ASSERT_TRUE(r.ok()) << r.reason().toStdString();
        EXPECT_EQ(r.entry.name, kName);
        EXPECT_EQ(r.entry.score, kMoney);
        EXPECT_EQ(r.entry.dopeSold, 12.345);
    }
    const ScoreFileReading r = readScoreFile(scoreFileBytes(emptyName));
    ASSERT_TRUE(r.ok()) << r.reason().toStdString();
    EXPECT_EQ(r.entry.name, QString());
}

TEST(ScoreFileReading, TheNameIsTrimmedAndCutToFortyCharacters)
{
    // One non-ASCII letter plus 49 more makes 50 characters, which are cut to 40.
    const QString long50 = QString::fromUtf8("Ä") + QString(49, QLatin1Char('b'));
    const struct {
        QString written;
        QString kept;
    } cases[] = {
        {QStringLiteral("  JAN     "), QStringLiteral("JAN")},
        {long50, long50.left(40)},
        {QString::fromUtf8("😀") + QString(45, QLatin1Char('x')), QString::fromUtf8("😀") + QString(39, QLatin1Char('x'))},
    };
    for (const auto& c : cases) {
        QStringList lines = baseLines();
        lines[2] = QStringLiteral("Name  : ") + c.written;
        const ScoreFileReading r = readScoreFile(scoreFileBytes(lines));
        ASSERT_TRUE(r.ok()) << r.reason().toStdString();
        EXPECT_EQ(r.entry.name, c.kept);
    }
}

TEST(ScoreFileReading, TheSameFileWithOtherLettersHasTheSameFingerprint)
{
    const ScoreFileReading a = readScoreFile(makeScoreFile(kName, kMoney, kGrams, 777));
    QStringList lines = baseLines();
    // Every letter swapped for the other letter of its digit.
    QString other = lines[10];
    // Each letter is swapped for the other letter of the same digit in DigitLetters[d], except at
    // position 24. The digits stay the same while the text changes.
    for (qsizetype i = 0; i < other.size(); ++i) {
        if (i == 24)
            continue;
        const int d = digitOfLetter(other[i]);
        other[i] = QLatin1Char(DigitLetters[d][other[i] == QLatin1Char(DigitLetters[d][0]) ? 1 : 0]);
    }
    ASSERT_NE(other, lines[10]);
    setCodedLine(lines, other);
    const ScoreFileReading b = readScoreFile(scoreFileBytes(lines));
    ASSERT_TRUE(a.ok() && b.ok());
    EXPECT_NE(a.entry.scoreLine, b.entry.scoreLine);
    // The fingerprint depends on what the letters stand for, not on the letters, so both readings
    // match.
    EXPECT_EQ(a.entry.fingerprint(), b.entry.fingerprint());
    // Another save of the same game draws other check numbers: another file.
    const ScoreFileReading c = readScoreFile(makeScoreFile(kName, kMoney, kGrams, 778));
    ASSERT_TRUE(c.ok());
    // Seed 778 gives other check numbers and so another fingerprint, even with the same name,
    // money and grams.
    EXPECT_NE(a.entry.fingerprint(), c.entry.fingerprint());
}
