// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/tablefile.h"
#include "core/gamefiles.h"
#include "scores/scoreline.h"
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Reads the score table file, rebuilds the ten-line table from it, and keeps a side copy of a
// damaged file. readTableFile returns at most one byte more than kTableReadLimit. parseScoreTable
// keeps the whole lines that pass isScoreLine, sorts them by score, keeps the top ten and pads
// with placeholder lines. It flags damage when the input bytes differ from what tableBytes writes
// for that result. keepDamagedCopy gives the file a ".damaged" name, by hard link where possible.
const QString kScoreTableFile = QStringLiteral("dontdel.res");

namespace {

QByteArray encoded(const QString& name)
{
    return QFile::encodeName(name);
}

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

bool isCodeLetter(char c)
{
    for (const auto& pair : DigitLetters)
        if (c == pair[0] || c == pair[1])
            return true;
    return false;
}

QByteArrayView trimmedBlanks(QByteArrayView line)
{
    while (!line.isEmpty() && (line.front() == ' ' || line.front() == '\t'))
        line = line.sliced(1);
    while (!line.isEmpty() && (line.back() == ' ' || line.back() == '\t'))
        line.chop(1);
    return line;
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

TableBytes readTableFile(const QString& name)
{
    TableBytes out;
    const int fd = openGameFile(name, out.problem);
    if (fd < 0) {
        if (!out.problem.isEmpty())
            out.how = TableRead::Unreadable;
        // openGameFile leaves problem empty when there is no file, so how stays as initialised and
        // Unreadable is kept for real errors.
        return out; // or Missing
    }
    out.how = TableRead::Read;
    // One byte past the limit lets parseScoreTable see that the file was longer and set cut.
    out.bytes.resize(kTableReadLimit + 1);
    qsizetype got = 0;
    while (got < out.bytes.size()) {
        const ssize_t n = ::read(fd, out.bytes.data() + got, size_t(out.bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            out.how = TableRead::Unreadable;
            out.problem = systemError(errno);
            break;
        }
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    // After a read error the bytes gathered so far are dropped, so an Unreadable result never
    // carries partial content.
    out.bytes.truncate(out.how == TableRead::Read ? got : 0);
    return out;
}

bool isScoreLine(QByteArrayView line)
{
    if (line.size() != kScoreLineLength)
        return false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // Position 24 is the scale marker and may be any capital letter; every other position must
        // be one of the digit letters.
        if (i == 24 ? !(c >= 'A' && c <= 'Z') : !isCodeLetter(c))
            return false;
    }
    return true;
}

QByteArray tableBytes(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

ScoreTable parseScoreTable(QByteArrayView bytes)
{
    ScoreTable out;
    QByteArrayView rest = bytes;
    if (rest.size() > kTableReadLimit) {
        // Only whole lines count: the one the limit cuts through could read as
        // an entry it never was.
        out.cut = true;
        rest = rest.first(kTableReadLimit);
        qsizetype end = rest.size();
        // If the cut leaves "...\r\nABC", end backs up to just after the "\n" and "ABC" is
        // dropped.
        while (end > 0 && rest[end - 1] != '\r' && rest[end - 1] != '\n')
            --end;
        rest = rest.first(end);
    }
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3);

    struct Found {
        QString line;
        int32_t score;
    };
    QList<Found> found;
    qsizetype at = 0;
    while (at < rest.size()) {
        qsizetype end = at;
        while (end < rest.size() && rest[end] != '\r' && rest[end] != '\n')
            ++end;
        const QByteArrayView line = trimmedBlanks(rest.sliced(at, end - at));
        if (isScoreLine(line)) {
            const QString text = QString::fromLatin1(line);
            found << Found{text, readScoreLine(text).score};
        } else if (!line.isEmpty()) {
            ++out.strayLines;
        }
        // One line end: CR LF, a lone CR or a lone LF.
        at = end + (end + 1 < rest.size() && rest[end] == '\r' && rest[end + 1] == '\n' ? 2 : 1);
    }
    out.entries = int(found.size());

    // Ascending by score; of equal scores the later line stays the higher one.
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.score < b.score; });
    // With 13 lines found, first is 3 and the ten highest are kept. With 4 found, six placeholders
    // come first, so the table always has ten lines, lowest score first.
    const qsizetype first = std::max<qsizetype>(0, found.size() - kTableEntries);
    for (qsizetype i = found.size(); i < kTableEntries; ++i)
        out.lines << placeholderScoreLine();
    for (qsizetype i = first; i < found.size(); ++i)
        out.lines << found[i].line;
    // A byte-order mark, blanks, stray lines, LF ends, a different order, a cut, or fewer than ten
    // lines each make the file count as damaged.
    out.damaged = bytes != QByteArrayView(tableBytes(out.lines));
    return out;
}

QString keepDamagedCopy(const QString& name, QString& error)
{
    const QByteArray path = encoded(name);
    struct stat original {};
    if (::stat(path.constData(), &original) != 0) {
        error = systemError(errno);
        return {};
    }
    // Tries name.damaged, then name.damaged.2 up to name.damaged.100.
    for (int n = 1; n <= 100; ++n) {
        const QString copy = name + QStringLiteral(".damaged") + (n > 1 ? QStringLiteral(".%1").arg(n) : QString());
        const QByteArray copyPath = encoded(copy);
        struct stat there {};
        // lstat also sees a symbolic link whose target is gone, so no existing name is ever
        // reused.
        if (::lstat(copyPath.constData(), &there) == 0) {
            // Kept already, on an earlier look at this same damaged file?
            struct stat target {};
            // An existing name counts as the kept copy if it is the same file, or a regular file
            // with the same bytes within the read limit.
            if (::stat(copyPath.constData(), &target) == 0 && S_ISREG(target.st_mode)
                && (sameFile(target, original)
                    || (target.st_size == original.st_size && target.st_size <= kTableReadLimit
                        && readTableFile(copy).bytes == readTableFile(name).bytes)))
                return copy;
            continue;
        }
        // A second name for the same file: instant, whatever its size, and it
        // cannot replace anything. Where links are not possible, a copy.
        if (::linkat(AT_FDCWD, path.constData(), AT_FDCWD, copyPath.constData(), AT_SYMLINK_FOLLOW) == 0)
            return copy;
        // The name was taken after lstat looked, so the next one is tried.
        if (errno == EEXIST)
            continue;
        // errno is saved first because QFile::copy may change it.
        const int linkError = errno;
        if (QFile::copy(name, copy))
            return copy;
        error = systemError(linkError);
        return {};
    }
    error = QStringLiteral("there are too many damaged copies beside it already");
    return {};
}
