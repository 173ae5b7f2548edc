// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/scoreline.h"
#include "core/numbers.h"
#include "core/random.h"
#include <QList>
#include <algorithm>

const char DigitLetters[10][2] = {
    {'X', 'A'}, {'T', 'M'}, {'B', 'D'}, {'K', 'U'}, {'I', 'N'},
    {'L', 'S'}, {'P', 'O'}, {'Q', 'C'}, {'J', 'Z'}, {'Y', 'W'},
};

namespace {

// The single-byte code page the names are stored in: 0x80..0x9F hold these
// characters (0 where the code page leaves a byte unused); 0xA0..0xFF are Latin-1.
constexpr char16_t kHighCodes[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

constexpr int kQuestionMark = 63;

// The byte a character is stored as, or -1 when the code page has none.
int byteOf(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return int(c);
    for (int i = 0; i < 32; ++i)
        if (kHighCodes[i] != 0 && kHighCodes[i] == c)
            return 0x80 + i;
    return -1;
}

// The character a stored byte stands for; a byte that names no printable
// character shows as "?", code 0 stays 0 (it ends the name on screen).
QChar charOf(int code)
{
    if (code == 0)
        return QChar(0);
    if (code < 32)
        return QLatin1Char('?');
    if (code >= 0x80 && code < 0xA0)
        return kHighCodes[code - 0x80] ? QChar(kHighCodes[code - 0x80]) : QLatin1Char('?');
    return QChar(code);
}

// The number that a run of letters stands for, digit by digit.
int32_t readDigits(const QString& line, int from, int count)
{
    int32_t n = 0;
    for (int i = from; i < from + count; ++i)
        n = n * 10 + digitOfLetter(line[i]);
    return n;
}

} // namespace

QString placeholderScoreLine()
{
    return QString(kScoreLineLength, QLatin1Char('X'));
}

int digitOfLetter(QChar letter)
{
    for (int d = 0; d < 10; ++d)
        if (letter == QLatin1Char(DigitLetters[d][0]) || letter == QLatin1Char(DigitLetters[d][1]))
            return d;
    return 0;
}

QString tidyScoreLine(const QString& line)
{
    return line.left(kScoreLineLength).leftJustified(kScoreLineLength, QLatin1Char('X'));
}

ScoreLine readScoreLine(const QString& raw)
{
    ScoreLine out;
    out.line = tidyScoreLine(raw);
    for (int k = 0; k < kNameLength; ++k) {
        int32_t n = readDigits(out.line, k * 3, 3);
        if (n > 200)
            n /= 10;
        out.name += charOf(n);
    }
    static constexpr struct { char marker; int32_t divisor; } scales[] = {
        {'Q', 100000}, {'P', 10000}, {'S', 1000}, {'U', 100}, {'M', 10},
    };
    out.score = readDigits(out.line, 25, 6);
    for (const auto& s : scales)
        if (out.line[24] == QLatin1Char(s.marker))
            out.score /= s.divisor;
    return out;
}

QString shownName(const QString& name)
{
    const qsizetype end = name.indexOf(QChar(0));
    return end < 0 ? name : name.left(end);
}

void nameCodes(const QString& name, int codes[kNameLength])
{
    const QList<uint> chars = name.toUcs4();
    for (int k = 0; k < kNameLength; ++k) {
        if (k >= chars.size()) {
            codes[k] = 32;
            continue;
        }
        codes[k] = storedAsItIs(chars[k]) ? byteOf(chars[k]) : kQuestionMark;
    }
}

bool storedAsItIs(char32_t c)
{
    const int code = byteOf(c);
    return code >= 32 && code <= 200;
}

int32_t scaleScore(double money, QString& marker)
{
    if (!atLeast(money, 1)) {
        marker = QStringLiteral("X");
        return 0;
    }
    money = std::max(money, 1.0); // 0.9999999999999999 is meant to be 1
    if (money >= 1000000) {
        marker = QStringLiteral("X");
        return 999999;
    }
    static constexpr struct { double below; double factor; char marker; } steps[] = {
        {10, 100000, 'Q'}, {100, 10000, 'P'}, {1000, 1000, 'S'}, {10000, 100, 'U'}, {100000, 10, 'M'},
    };
    double value = money;
    marker = QStringLiteral("X");
    for (const auto& step : steps) {
        if (value < step.below) {
            value *= step.factor;
            marker = QString(QLatin1Char(step.marker));
        }
    }
    // Six whole digits; a value that is 999999.9999999 after the noise of the
    // multiplication stays 999999 instead of growing a seventh digit.
    return int32_t(std::min(999999.0, IntNear(value)));
}

QString digitsToLetters(const QString& digits)
{
    QString out;
    for (QChar d : digits)
        out += QLatin1Char(DigitLetters[d.digitValue()][Random(2)]);
    return out;
}

QString makeScoreLine(const QString& name, double money, QString& marker)
{
    int codes[kNameLength];
    nameCodes(name, codes);
    QString line;
    for (int k = 0; k < kNameLength; k += 2) {
        const int pair = (codes[k] < 100 ? codes[k] * 10 : codes[k]) * 1000
                         + (codes[k + 1] < 100 ? codes[k + 1] * 10 : codes[k + 1]);
        line += digitsToLetters(QString::number(pair));
    }
    const int32_t scaled = scaleScore(money, marker);
    line += marker;
    line += digitsToLetters(QStringLiteral("%1").arg(scaled, 6, 10, QLatin1Char('0')));
    return line;
}
