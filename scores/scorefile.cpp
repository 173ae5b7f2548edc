// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/scorefile.h"
#include "core/numbers.h"
#include "core/random.h"
#include "scores/scoreline.h"
#include <QStringDecoder>
#include <cfloat>
#include <cmath>
#include <optional>
#include <vector>

namespace {

const QString kHead = QStringLiteral("Grasshaven  2  Highscore :");
const QString kFirstCheckGlue = QStringLiteral("52123");
const QString kSecondCheckGlue = QStringLiteral("0180");
const QString kCodePrefix = QStringLiteral("54461391758 PN - Q1 - CODE:");

constexpr int kFileLines = 38;
// Lines 37 and 38 are empty; a mail program may drop them.
constexpr int kLinesNeeded = 36;
constexpr int kNoiseLength = 1004;
// Longest line the game writes for a number, a time or a date, with room to spare.
constexpr int kShortLine = 80;

} // namespace

QStringList codedScoreFileLines(const ScoreFileFacts& facts)
{
    QStringList out;
    out << kHead << QString()
        << QStringLiteral("Name  : ") + facts.name
        << QStringLiteral("Score : ") + num(facts.money)
        << QStringLiteral("Time  : ") + facts.time
        << QStringLiteral("Date  : ") + facts.date << QString()
        << QStringLiteral("Dope sold : ") + num(facts.gramsSold / 1000) + QStringLiteral(" kg")
        << QString();
    // Eleven pairs: the eleventh line read from a ten-line file is empty.
    for (int k = 0; k < kTableEntries + 1; ++k)
        out << (k < facts.table.size() ? facts.table[k] : QString()) << facts.scoreLine;

    const double r1 = Random(10000);
    const double r2 = Random(10000);
    const double a1 = (r1 + 7) * 17;
    const double b1 = (r2 + 7) * 19;
    const double a2 = (r1 + 7 + facts.money) * 3;
    const double b2 = (r2 + 7 + facts.money) * 3;
    const double c = (b2 + facts.money) * 5;
    out << num(a1) + kFirstCheckGlue + num(b1)
        << num(a2) + kSecondCheckGlue + num(b2)
        << kCodePrefix + num(c) << QString();

    QString noise;
    for (int k = 0; k < 1000; ++k)
        noise += Random(10) < 3 ? QLatin1Char('+') : QLatin1Char(' ');
    out << noise + QStringLiteral("+ ++") << QString() << QString();
    return out;
}

QString ScoreFileEntry::fingerprint() const
{
    QString digits;
    for (qsizetype i = 0; i < scoreLine.size(); ++i)
        digits += i == 24 ? scoreLine[i] : QChar(u'0' + digitOfLetter(scoreLine[i]));
    return QStringLiteral("%1/%2/%3").arg(digits).arg(r1).arg(r2);
}

QString ScoreFileReading::reason() const
{
    switch (fault) {
    case ScoreFileFault::None:
        return QString();
    case ScoreFileFault::TooLarge:
        return QStringLiteral("the file is larger than 16 KiB");
    case ScoreFileFault::NotText:
        return QStringLiteral("the file is not text");
    case ScoreFileFault::NotScoreFile:
        return QStringLiteral("this is not a score file of the game");
    case ScoreFileFault::LineMissing:
        return QStringLiteral("line %1 is missing").arg(line);
    case ScoreFileFault::LineTooLong:
        return QStringLiteral("line %1 is too long").arg(line);
    case ScoreFileFault::LineNotAsWritten:
        return QStringLiteral("line %1 is not as the game writes it").arg(line);
    case ScoreFileFault::ExtraLines:
        return QStringLiteral("the file has more lines than the game writes");
    case ScoreFileFault::CannotRank:
        return QStringLiteral("a score below 1 Gulden or of 1,000,000 Gulden and more cannot rank");
    case ScoreFileFault::ChecksDoNotMatch:
        return QStringLiteral("the check lines do not match the score");
    case ScoreFileFault::ChecksAmbiguous:
        return QStringLiteral("the check lines can be read in more than one way");
    case ScoreFileFault::CodeDoesNotMatch:
        return QStringLiteral("the coded line does not match the score");
    }
    return QString();
}

namespace {

// A number as the game writes it, and how far the value it stood for may lie
// from it: the game writes up to 15 significant digits, so the value was
// within half a unit of the 15th digit.
struct Number {
    double value = 0;
    double halfUnit = 0;
};

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// [-]digits[(.|,)digits][E[+|-]digits], with no leading zero before other digits.
std::optional<Number> parseNumber(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    QString plain;
    if (i < n && text[i] == u'-')
        plain += text[i++];
    const qsizetype wholeFrom = i;
    while (i < n && isDigit(text[i]))
        plain += text[i++];
    const qsizetype wholeDigits = i - wholeFrom;
    if (wholeDigits == 0 || (wholeDigits > 1 && text[wholeFrom] == u'0'))
        return std::nullopt;
    qsizetype leadingFractionZeros = 0;
    bool fractionNonZero = false;
    if (i < n && (text[i] == u'.' || text[i] == u',')) {
        plain += QLatin1Char('.');
        ++i;
        const qsizetype from = i;
        while (i < n && isDigit(text[i])) {
            if (text[i] != u'0')
                fractionNonZero = true;
            else if (!fractionNonZero)
                ++leadingFractionZeros;
            plain += text[i++];
        }
        if (i == from)
            return std::nullopt;
    }
    int exponent = 0;
    if (i < n && (text[i] == u'E' || text[i] == u'e')) {
        plain += QLatin1Char('e');
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            plain += text[i++];
        const qsizetype from = i;
        while (i < n && isDigit(text[i]) && i - from < 4)
            plain += text[i++];
        if (i == from)
            return std::nullopt;
        exponent = plain.mid(plain.lastIndexOf(QLatin1Char('e')) + 1).toInt();
    }
    if (i != n)
        return std::nullopt;
    bool ok = false;
    Number out;
    out.value = plain.toDouble(&ok); // always with "." and no grouping, whatever the locale
    if (!ok || !std::isfinite(out.value))
        return std::nullopt;
    // The place of the leading digit decides the unit of the 15th.
    const bool wholeIsZero = text[wholeFrom] == u'0';
    int lead = wholeIsZero ? (fractionNonZero ? -int(leadingFractionZeros) - 1 : 0) : int(wholeDigits) - 1;
    out.halfUnit = 0.5 * std::pow(10.0, lead + exponent - 14);
    return out;
}

// The lines of a text, whatever its line ends: CR LF, LF or a lone CR.
QStringList splitLines(const QString& text)
{
    QStringList lines;
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines << current;
            current.clear();
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else {
            current += c;
        }
    }
    if (!current.isEmpty())
        lines << current; // the last line without a line end
    return lines;
}

bool isBlank(const QString& line)
{
    return line.trimmed().isEmpty();
}

// The text after a line's label ("Score :"), or nothing when the label is not there.
std::optional<QString> afterLabel(const QString& line, const QString& label)
{
    if (!line.startsWith(label))
        return std::nullopt;
    return line.mid(label.size());
}

bool isScoreLineLetter(QChar c, bool marker)
{
    if (marker)
        return QStringLiteral("QPSUMX").contains(c);
    for (const auto& pair : DigitLetters)
        if (c == QLatin1Char(pair[0]) || c == QLatin1Char(pair[1]))
            return true;
    return false;
}

bool isCodedLine(const QString& line)
{
    if (line.size() != kScoreLineLength)
        return false;
    for (qsizetype i = 0; i < line.size(); ++i)
        if (!isScoreLineLetter(line[i], i == 24))
            return false;
    return true;
}

// The check numbers r that line 32 can stand for on one side: a whole number
// (r + 7) * factor with r in 0..9999.
std::optional<int> checkNumber(QStringView text, int factor)
{
    const auto n = parseNumber(text);
    if (!n || n->value != std::floor(n->value) || n->value <= 0 || n->value > 1e7)
        return std::nullopt;
    const auto whole = static_cast<long long>(n->value);
    if (whole % factor != 0)
        return std::nullopt;
    const long long r = whole / factor - 7;
    if (r < 0 || r > 9999)
        return std::nullopt;
    return int(r);
}

// Every split of `line` around `glue` into two parts that `accept` takes.
template <typename Part, typename Accept>
std::vector<std::pair<Part, Part>> splits(const QString& line, const QString& glue, Accept accept)
{
    std::vector<std::pair<Part, Part>> out;
    for (qsizetype at = line.indexOf(glue); at >= 0; at = line.indexOf(glue, at + 1)) {
        const auto left = accept(QStringView(line).left(at));
        const auto right = accept(QStringView(line).mid(at + glue.size()));
        if (left && right)
            out.emplace_back(*left, *right);
    }
    return out;
}

// Whether a value read from the check lines is the money of line 4, allowing
// for how precisely each number involved was written (`halfUnits`) and for
// the rounding of the sums (`magnitude`, the size of the numbers added).
bool agrees(double derived, const Number& money, double halfUnits, double magnitude)
{
    const double allowed = halfUnits + money.halfUnit + 16 * DBL_EPSILON * (magnitude + std::abs(money.value));
    return std::abs(derived - money.value) <= allowed;
}

ScoreFileReading fault(ScoreFileFault what, int line = 0)
{
    ScoreFileReading out;
    out.fault = what;
    out.line = line;
    return out;
}

// The file's text as lines: within the size, UTF-8 without control
// characters (a byte-order mark aside), the game's first line, and as many
// lines as the game writes (empty lines a mail program added aside).
ScoreFileReading textLines(const QByteArray& raw, QStringList& lines)
{
    if (raw.size() > kMaxScoreFileBytes)
        return fault(ScoreFileFault::TooLarge);
    QByteArray bytes = raw;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return fault(ScoreFileFault::NotText);
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\t' && u != u'\r' && u != u'\n') || (u >= 0x7F && u < 0xA0) || u == 0xFEFF)
            return fault(ScoreFileFault::NotText);
    }
    lines = splitLines(text);
    if (lines.isEmpty() || lines[0].trimmed() != kHead)
        return fault(ScoreFileFault::NotScoreFile, 1);
    while (lines.size() > kLinesNeeded && isBlank(lines.last()))
        lines.removeLast();
    if (lines.size() < kLinesNeeded)
        return fault(ScoreFileFault::LineMissing, int(lines.size()) + 1);
    if (lines.size() > kFileLines)
        return fault(ScoreFileFault::ExtraLines, kFileLines + 1);
    return {};
}

// Line 3: the name as the player chose it, trimmed and cut.
ScoreFileFault nameLine(const QString& line, ScoreFileEntry& entry)
{
    const auto name = afterLabel(line, QStringLiteral("Name  :"));
    if (!name)
        return ScoreFileFault::LineNotAsWritten;
    QString shown = *name;
    shown.replace(QLatin1Char('\t'), QLatin1Char(' '));
    const QList<uint> chars = shown.trimmed().toUcs4();
    entry.name = QString::fromUcs4(reinterpret_cast<const char32_t*>(chars.constData()),
                                   std::min<qsizetype>(chars.size(), kMaxRankedNameLength))
                     .trimmed();
    return ScoreFileFault::None;
}

// Line 36: a thousand "+" and " ", then "+ ++": a line cut short is a file cut short.
ScoreFileFault noiseLine(const QString& line)
{
    if (line.size() > kNoiseLength)
        return ScoreFileFault::LineTooLong;
    if (line.size() < kNoiseLength || !line.endsWith(QStringLiteral("+ ++")))
        return ScoreFileFault::LineNotAsWritten;
    for (QChar c : line)
        if (c != u'+' && c != u' ')
            return ScoreFileFault::LineNotAsWritten;
    return ScoreFileFault::None;
}

// Lines 10..31: the table's lines with the new line after each; the table's
// eleventh line is empty. The new lines are checked with the score.
ScoreFileFault tableLine(const QString& line, int number)
{
    if (line.size() > kScoreLineLength)
        return ScoreFileFault::LineTooLong;
    if (number % 2 == 1)
        return ScoreFileFault::None;
    if (number == 30 && !line.isEmpty())
        return ScoreFileFault::LineNotAsWritten;
    for (QChar c : line)
        if (c < u'A' || c > u'Z')
            return ScoreFileFault::LineNotAsWritten;
    return ScoreFileFault::None;
}

// Lines 4, 5, 6 and 8: a label and a number, a time or a date.
ScoreFileFault labelledLine(const QString& line, int number, ScoreFileEntry& entry, std::optional<Number>& money)
{
    if (line.size() > kShortLine)
        return ScoreFileFault::LineTooLong;
    if (number == 4) {
        const auto text = afterLabel(line, QStringLiteral("Score :"));
        money = text ? parseNumber(text->trimmed()) : std::nullopt;
        return money ? ScoreFileFault::None : ScoreFileFault::LineNotAsWritten;
    }
    if (number == 5 || number == 6) {
        const auto text = afterLabel(line, number == 5 ? QStringLiteral("Time  :") : QStringLiteral("Date  :"));
        if (!text)
            return ScoreFileFault::LineNotAsWritten;
        (number == 5 ? entry.time : entry.date) = text->trimmed();
        return ScoreFileFault::None;
    }
    const auto dope = afterLabel(line, QStringLiteral("Dope sold :"));
    if (!dope || !dope->trimmed().endsWith(QStringLiteral("kg")))
        return ScoreFileFault::LineNotAsWritten;
    const auto sold = parseNumber(dope->trimmed().chopped(2).trimmed());
    if (!sold || sold->value < 0)
        return ScoreFileFault::LineNotAsWritten;
    entry.dopeSold = sold->value;
    return ScoreFileFault::None;
}

// Line `number` as the game writes it there.
ScoreFileFault lineFault(const QString& line, int number, ScoreFileEntry& entry, std::optional<Number>& money)
{
    switch (number) {
    case 2: case 7: case 9: case 35: case 37: case 38:
        return isBlank(line) ? ScoreFileFault::None : ScoreFileFault::LineNotAsWritten;
    case 3:
        return nameLine(line, entry);
    case 32: case 33: case 34:
        return line.size() > kShortLine ? ScoreFileFault::LineTooLong : ScoreFileFault::None;
    case 36:
        return noiseLine(line);
    default:
        break;
    }
    if (number >= 10 && number <= 31)
        return tableLine(line, number);
    return labelledLine(line, number, entry, money);
}

// How many ways the check lines 32..34 split so that the money read three
// ways from them agrees with line 4; the check numbers of the last into `entry`.
int checksThatFit(const QString& line32, const QString& line33, const QString& line34, const Number& money,
                  ScoreFileEntry& entry)
{
    std::vector<std::pair<int, int>> checkPairs;
    for (qsizetype glue = line32.indexOf(kFirstCheckGlue); glue >= 0;
         glue = line32.indexOf(kFirstCheckGlue, glue + 1)) {
        const auto r1 = checkNumber(QStringView(line32).left(glue), 17);
        const auto r2 = checkNumber(QStringView(line32).mid(glue + kFirstCheckGlue.size()), 19);
        if (r1 && r2)
            checkPairs.emplace_back(*r1, *r2);
    }
    const auto moneySplits = splits<Number>(line33, kSecondCheckGlue, parseNumber);
    const auto cText = afterLabel(line34, kCodePrefix);
    const auto c = cText ? parseNumber(*cText) : std::nullopt;
    if (!c)
        return 0;
    int fits = 0;
    for (const auto& [r1, r2] : checkPairs) {
        for (const auto& [a2, b2] : moneySplits) {
            const bool fromA = agrees(a2.value / 3 - 7 - r1, money, a2.halfUnit / 3, a2.value / 3 + 7 + r1);
            const bool fromB = agrees(b2.value / 3 - 7 - r2, money, b2.halfUnit / 3, b2.value / 3 + 7 + r2);
            const bool fromC = agrees(c->value / 5 - b2.value, money, c->halfUnit / 5 + b2.halfUnit,
                                      c->value / 5 + b2.value);
            if (fromA && fromB && fromC) {
                ++fits;
                entry.r1 = r1;
                entry.r2 = r2;
            }
        }
    }
    return fits;
}

} // namespace

ScoreFileReading readScoreFile(const QByteArray& raw)
{
    QStringList lines;
    if (const ScoreFileReading problem = textLines(raw, lines); !problem.ok())
        return problem;
    auto at = [&lines](int number) -> const QString& { return lines[number - 1]; };

    // Each line as the game writes it, in order: the first that is not is the one named.
    ScoreFileEntry entry;
    std::optional<Number> money;
    for (int number = 2; number <= int(lines.size()); ++number)
        if (const ScoreFileFault problem = lineFault(at(number), number, entry, money);
            problem != ScoreFileFault::None)
            return fault(problem, number);

    // A score the six digits of the coded line can hold.
    if (money->value < 1 || money->value >= 1000000)
        return fault(ScoreFileFault::CannotRank, 4);
    entry.score = money->value;

    // The check lines: every split that fits the multiples and the ranges,
    // and the money read three ways from it agreeing with line 4.
    const int fits = checksThatFit(at(32), at(33), at(34), *money, entry);
    if (fits == 0)
        return fault(ScoreFileFault::ChecksDoNotMatch, 32);
    if (fits > 1)
        return fault(ScoreFileFault::ChecksAmbiguous, 32);

    // The new coded line reads as the score the local table shows; a whole
    // number may be coded one Gulden below it (99999.99999999999 is written
    // "100000" and coded 99999), and a score a hair below a whole number one
    // above it (131071.9999999993 is written "131071.999999999", its last
    // digits cut, and coded 131072, the coding allowing for a double's noise).
    const QString& coded = at(11);
    for (int k = 0; k < kTableEntries + 1; ++k)
        if (at(11 + 2 * k) != coded || !isCodedLine(coded))
            return fault(ScoreFileFault::CodeDoesNotMatch, 11 + 2 * k);
    const int32_t codedScore = readScoreLine(coded).score;
    const double floorScore = std::floor(money->value);
    const bool whole = floorScore == money->value;
    const bool justBelowWhole = floorScore + 1 - money->value <= 2 * kTolerance;
    if (codedScore != floorScore && !(whole && codedScore == floorScore - 1)
        && !(justBelowWhole && codedScore == floorScore + 1))
        return fault(ScoreFileFault::CodeDoesNotMatch, 11);
    entry.scoreLine = coded;
    entry.codedScore = codedScore;

    ScoreFileReading out;
    out.entry = entry;
    return out;
}
