// SPDX-License-Identifier: GPL-3.0-or-later
// The coded score file as the ranking reads it: whatever the bytes, the
// reader answers without a fault of its own; a file it takes holds what the
// ranking keeps; and every file the game's writer makes for a score that can
// rank is taken, with that score.
#include "core/numbers.h"
#include "core/random.h"
#include "scores/scorefile.h"
#include "scores/scoreline.h"
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

void readAnything(const QByteArray& bytes)
{
    const ScoreFileReading r = readScoreFile(bytes);
    if (!r.ok()) {
        check(!r.reason().isEmpty());
        return;
    }
    const ScoreFileEntry& e = r.entry;
    check(e.name.toUcs4().size() <= kMaxRankedNameLength);
    check(e.score >= 1 && e.score < 1000000);
    check(e.dopeSold >= 0 && std::isfinite(e.dopeSold));
    check(e.scoreLine.size() == kScoreLineLength);
    check(std::abs(e.codedScore - std::floor(e.score)) <= 1);
    check(e.r1 >= 0 && e.r1 <= 9999 && e.r2 >= 0 && e.r2 <= 9999);
}

// A name as the game's name field holds it: one line, no control characters.
QString oneLine(const QString& text)
{
    QString out;
    for (QChar c : text)
        if (c.unicode() >= 0x20 && !(c.unicode() >= 0x7F && c.unicode() < 0xA0) && c.unicode() != 0xFEFF)
            out += c;
    return out;
}

void writeAndReadBack(double money, double grams, uint32_t seed, const QString& name)
{
    randSeed = seed;
    ScoreFileFacts facts;
    facts.name = oneLine(name);
    facts.money = money;
    facts.time = QStringLiteral("14:52:01");
    facts.date = QStringLiteral("13.12.26");
    facts.gramsSold = grams;
    QString marker;
    facts.scoreLine = makeScoreLine(facts.name, money, marker);
    QByteArray bytes;
    for (const QString& line : codedScoreFileLines(facts))
        bytes += line.toUtf8() + "\r\n";
    if (bytes.size() > kMaxScoreFileBytes)
        return;
    const ScoreFileReading r = readScoreFile(bytes);
    check(r.ok());
    check(r.entry.score == num(money).toDouble());
    check(r.entry.dopeSold == num(grams / 1000).toDouble());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    readAnything(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (size >= 2 * sizeof(double) + sizeof(uint32_t)) {
        double money;
        double grams;
        uint32_t seed;
        std::memcpy(&money, data, sizeof money);
        std::memcpy(&grams, data + sizeof money, sizeof grams);
        std::memcpy(&seed, data + 2 * sizeof money, sizeof seed);
        const size_t used = 2 * sizeof(double) + sizeof(uint32_t);
        if (std::isfinite(money) && money >= 1 && money < 1000000 && std::isfinite(grams) && grams >= 0 && grams < 1e12)
            writeAndReadBack(money, grams, seed,
                             QString::fromUtf8(reinterpret_cast<const char*>(data + used), qsizetype(size - used)));
    }
    return 0;
}
