// SPDX-License-Identifier: GPL-3.0-or-later
// A program killed while it rewrites the high-score table leaves a whole
// table behind: the test program starts itself as a child that rewrites the
// table without end, kills it at varying moments, and also catches it in the
// middle of a rewrite to kill it there, then reads what is left.
#include "core/gamestate.h"
#include "scores/highscore.h"
#include "scores/scoreline.h"
#include "tests/fixture.h"
#include "tests/scoretable.h"
#include "ui/forms.h"
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>
#include <unistd.h>

namespace {

const char* const kLoopFolder = "HERB_REWRITE_LOOP";

// What is wrong with the table file, or nothing when it is ten whole lines,
// each of 31 code letters, in ascending order of score.
QString tableFault()
{
    const QByteArray bytes = readBytes(kScoreTableFile);
    if (bytes.count("\r\n") != 10 || !bytes.endsWith("\r\n"))
        return QStringLiteral("not ten lines: ") + QString::fromLatin1(bytes.toPercentEncoding());
    int32_t previous = -1;
    for (const QString& line : crlfLines(kScoreTableFile)) {
        if (line.size() != kScoreLineLength)
            return QStringLiteral("a line of ") + QString::number(line.size()) + QStringLiteral(" letters");
        for (QChar c : line)
            if (!QStringLiteral("XATMBDKUINLSPOQCJZYW").contains(c))
                return QStringLiteral("a letter outside the code: ") + line;
        const int32_t score = readScoreLine(line).score;
        if (score < previous)
            return QStringLiteral("out of order: ") + line;
        previous = score;
    }
    return QString();
}

// Whether the stopped child is in the middle of a rewrite: it holds a file of
// the table's folder open that is not the table itself, the new table being
// written (unnamed, or under a temporary name, until it is put in place).
bool midRewrite(qint64 pid, const QString& folder)
{
    const QString table = folder + QLatin1Char('/') + kScoreTableFile;
    const QString own = folder + QStringLiteral("/tmp/");
    QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString& fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[4096];
        const ssize_t n = readlink(QFile::encodeName(fds.filePath(fd)).constData(), target, sizeof target - 1);
        if (n <= 0)
            continue;
        const QString path = QFile::decodeName(QByteArray(target, int(n)));
        if (path.startsWith(folder + QLatin1Char('/')) && path != table && !path.startsWith(own))
            return true;
    }
    return false;
}

// Stops the child and waits until it stands still.
bool stopped(qint64 pid)
{
    ::kill(pid_t(pid), SIGSTOP);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 2000) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return false;
        const QByteArray line = stat.readAll();
        const qsizetype end = line.lastIndexOf(')');
        if (end > 0 && line.mid(end + 2, 1) == "T")
            return true;
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    return false;
}

} // namespace

// The child: rewrites the table in its folder until it is killed.
TEST(HighScoreKill, RewriteLoop)
{
    const QString folder = qEnvironmentVariable(kLoopFolder);
    if (folder.isEmpty())
        GTEST_SKIP() << "runs only as the child of the kill test";
    ASSERT_TRUE(QDir::setCurrent(folder));
    std::puts("looping");
    std::fflush(stdout);
    // Every new entry beats the lowest kept one, so every rewrite changes the file.
    QString marker;
    Form13->hiloadin();
    for (int i = 1;; ++i) {
        game.pendingScoreLine = makeScoreLine(QStringLiteral("K%1").arg(i), game.lowestListedScore + 1, marker);
        Form13->hiloadin();
        fakes().messages.clear();
    }
}

// The parent kills the child again and again. Half the kills land at whatever
// moment comes; for the other half the child is stopped and looked at until
// it is caught in the middle of a rewrite, and killed there. Each kill must
// leave a whole table, and every kill meant for the middle of a rewrite must
// have landed there, however fast or slow the machine is.
TEST(HighScoreKill, AKilledRewriteLeavesAWholeTable)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString folder = QFileInfo(scratch.path()).canonicalFilePath();
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder);
    writeTableFile(QList<NamedScore>(10, {"", 0}));
    QByteArray before = readBytes(kScoreTableFile);
    ASSERT_TRUE(tableFault().isEmpty());
    QDir().mkdir(QStringLiteral("tmp"));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kLoopFolder), folder);
    env.insert(QStringLiteral("TMPDIR"), folder + QStringLiteral("/tmp")); // the child's own files stay there
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    const int rounds = 24;
    int aimed = 0, landed = 0, changed = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=HighScoreKill.RewriteLoop")});
        ASSERT_TRUE(child.waitForStarted(30000));
        QElapsedTimer waited;
        waited.start();
        while (!child.readAllStandardOutput().contains("looping") && waited.elapsed() < 30000)
            child.waitForReadyRead(100);
        ASSERT_LT(waited.elapsed(), 30000) << "the child did not start its loop";
        const qint64 pid = child.processId();
        std::this_thread::sleep_for(std::chrono::microseconds(round * 397 % 20000));
        if (round % 2 == 1) {
            ++aimed;
            QElapsedTimer aiming;
            aiming.start();
            for (int look = 0; aiming.elapsed() < 30000; ++look) {
                ASSERT_TRUE(stopped(pid)) << "the child does not stop";
                if (midRewrite(pid, folder)) {
                    ++landed;
                    break;
                }
                ::kill(pid_t(pid), SIGCONT);
                std::this_thread::sleep_for(std::chrono::microseconds(look * 37 % 700));
            }
        }
        child.kill();
        ASSERT_TRUE(child.waitForFinished(30000));
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

        const QString fault = tableFault();
        ASSERT_TRUE(fault.isEmpty()) << fault.toStdString();
        if (readBytes(kScoreTableFile) != before)
            ++changed;
        before = readBytes(kScoreTableFile);
    }
    EXPECT_EQ(landed, aimed) << "kills meant for the middle of a rewrite that found none";
    EXPECT_GT(changed, 0) << "no rewrite was ever finished";
    std::printf("%d of %d kills in the middle of a rewrite; the table changed in %d of %d rounds\n", landed, rounds,
                changed, rounds);
    QDir::setCurrent(previous);
}
