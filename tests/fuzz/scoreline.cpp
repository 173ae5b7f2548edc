// SPDX-License-Identifier: GPL-3.0-or-later
// The score line of the high-score table and of the coded score file: any
// text reads as a name of eight characters and a score of 0..999999, and a
// line we write reads back as what was written.
#include "core/numbers.h"
#include "core/random.h"
#include "scores/scoreline.h"
#include "ui/kit/platform.h"
#include <cstdint>
#include <cstdlib>
#include <cstring>

// The score line needs the random generator, not the desktop.
Platform& platform()
{
    static Platform none;
    return none;
}

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

bool isDigitLetter(QChar c)
{
    for (const auto& pair : DigitLetters)
        if (c == QLatin1Char(pair[0]) || c == QLatin1Char(pair[1]))
            return true;
    return false;
}

// Any text: whatever it holds, it reads as a whole entry.
void readAnyLine(const QString& text)
{
    const ScoreLine read = readScoreLine(text);
    check(read.line.size() == kScoreLineLength);
    check(read.line == tidyScoreLine(read.line));
    check(read.name.size() == kNameLength);
    check(read.score >= 0 && read.score <= 999999);
    const ScoreLine again = readScoreLine(read.line);
    check(again.name == read.name && again.score == read.score);
    check(shownName(read.name).size() <= kNameLength);
}

// A name and a sum of money: the line written for them reads back as them.
void writeAndReadBack(const QString& name, double money, uint32_t seed)
{
    randSeed = seed;
    QString marker;
    const QString line = makeScoreLine(name, money, marker);
    check(line.size() == kScoreLineLength);
    for (int i = 0; i < kScoreLineLength; ++i)
        check(i == 24 ? line[i] == marker[0] : isDigitLetter(line[i]));
    const ScoreLine read = readScoreLine(line);
    // Each character comes back as itself, or as "?" when the code cannot carry
    // it; a short name is padded with blanks.
    const QList<uint> chars = name.toUcs4();
    const QList<uint> back = read.name.toUcs4();
    check(back.size() == kNameLength);
    for (int k = 0; k < kNameLength; ++k) {
        if (k < chars.size())
            check(back[k] == chars[k] || back[k] == '?');
        else
            check(back[k] == ' ');
    }
    // The score is the whole Gulden, kept to six digits.
    if (std::isnan(money) || money < 0.999)
        check(read.score == 0);
    else if (money >= 1000000)
        check(read.score == 999999);
    else if (money >= 1.001)
        check(std::abs(read.score - std::floor(money)) <= 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    readAnyLine(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
    readAnyLine(QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (size >= sizeof(double) + sizeof(uint32_t)) {
        double money;
        uint32_t seed;
        std::memcpy(&money, data, sizeof money);
        std::memcpy(&seed, data + sizeof money, sizeof seed);
        const size_t used = sizeof money + sizeof seed;
        writeAndReadBack(QString::fromUtf8(reinterpret_cast<const char*>(data + used), qsizetype(size - used)),
                         money, seed);
    }
    return 0;
}
