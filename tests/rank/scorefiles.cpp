// SPDX-License-Identifier: GPL-3.0-or-later
// Writes coded score files as the game saves them, for the ranking's tests
// and its benchmark.
//
//   scorefiles one FILE NAME MONEY GRAMS [SEED]    one file
//   scorefiles many FOLDER COUNT [SEED]            COUNT files of different
//       players and scores, FOLDER/00001.txt ...; prints "file<TAB>score" for each
#include "core/numbers.h"
#include "core/random.h"
#include "tests/rank/scorefilemaker.h"
#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>

namespace {

bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "scorefiles: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == QStringLiteral("one") && (argc == 6 || argc == 7)) {
        randSeed = argc == 7 ? uint32_t(std::strtoul(argv[6], nullptr, 10)) : 1;
        const QByteArray bytes = scoreFileBytes(codedScoreFileLines(scoreFileFacts(
            QString::fromUtf8(argv[3]), std::strtod(argv[4], nullptr), std::strtod(argv[5], nullptr))));
        return write(QString::fromLocal8Bit(argv[2]), bytes) ? 0 : 1;
    }
    if (mode == QStringLiteral("many") && (argc == 4 || argc == 5)) {
        const QString folder = QString::fromLocal8Bit(argv[2]);
        const int count = std::atoi(argv[3]);
        randSeed = argc == 5 ? uint32_t(std::strtoul(argv[4], nullptr, 10)) : 1;
        QDir().mkpath(folder);
        for (int i = 1; i <= count; ++i) {
            // Scores from 1 to below 1,000,000 Gulden, most with cents.
            const double money = 1 + Random(99999999) / 100.0;
            const QString name = QStringLiteral("Player %1").arg(i);
            const QString path = QStringLiteral("%1/%2.txt").arg(folder).arg(i, 5, 10, QLatin1Char('0'));
            if (!write(path, scoreFileBytes(codedScoreFileLines(scoreFileFacts(name, money, Random(500000))))))
                return 1;
            std::printf("%s\t%s\n", qPrintable(path), qPrintable(num(money)));
        }
        return 0;
    }
    std::fputs("usage: scorefiles one FILE NAME MONEY GRAMS [SEED] | many FOLDER COUNT [SEED]\n", stderr);
    return 2;
}
