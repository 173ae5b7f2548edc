// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score table file: whatever bytes stand in it, the table made of
// them is ten entries of 31 code letters, lowest score first, and the file we
// would write for it reads back as exactly that table, undamaged.
#include "scores/scoreline.h"
#include "scores/tablefile.h"
#include "ui/kit/platform.h"
#include <cstdint>
#include <cstdlib>

// The table needs the score line, not the desktop.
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ScoreTable table = parseScoreTable(QByteArrayView(data, qsizetype(size)));
    check(table.lines.size() == 10);
    int32_t previous = -1;
    for (const QString& line : table.lines) {
        check(line.size() == kScoreLineLength);
        check(isScoreLine(line.toLatin1()));
        const int32_t score = readScoreLine(line).score;
        check(score >= previous);
        previous = score;
    }
    check(table.entries >= 0 && table.strayLines >= 0);
    const QByteArray written = tableBytes(table.lines);
    const ScoreTable again = parseScoreTable(written);
    check(again.lines == table.lines);
    check(!again.damaged);
    // A table is undamaged exactly when its bytes are the file we write for it.
    check(table.damaged == (QByteArrayView(data, qsizetype(size)) != QByteArrayView(written)));
    return 0;
}
