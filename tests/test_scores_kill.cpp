// A program killed while it rewrites the high-score table leaves a whole
// table behind: the test program starts itself as a child that rewrites the
// table without end, kills it at varying moments and reads what is left.
#include "core/gamestate.h"
#include "scores/highscore.h"
#include "scores/scoreline.h"
#include "tests/fixture.h"
#include "tests/scoretable.h"
#include "ui/forms.h"
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

const char* const kLoopFolder = "HERB_REWRITE_LOOP";

// What is wrong with the table file, or nothing when it is ten whole lines,
// each of 31 code letters, in ascending order of score.
QString tableFault()
{
    const QByteArray bytes = fileBytes(kScoreTableFile);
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

TEST(HighScoreKill, AKilledRewriteLeavesAWholeTable)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    writeTableFile(QList<NamedScore>(10, {"", 0}));
    QByteArray before = fileBytes(kScoreTableFile);
    ASSERT_TRUE(tableFault().isEmpty());
    QDir().mkdir(QStringLiteral("tmp"));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kLoopFolder), folder.path());
    env.insert(QStringLiteral("TMPDIR"), folder.filePath(QStringLiteral("tmp"))); // the child's leftovers stay here
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    int moved = 0; // rounds in which the child finished rewrites before its end
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=HighScoreKill.RewriteLoop")});
        ASSERT_TRUE(child.waitForStarted(5000));
        QElapsedTimer waited;
        waited.start();
        while (!child.readAllStandardOutput().contains("looping") && waited.elapsed() < 10000)
            child.waitForReadyRead(100);
        ASSERT_LT(waited.elapsed(), 10000) << "the child did not start its loop";
        std::this_thread::sleep_for(std::chrono::microseconds(round * 397 % 20000));
        child.kill();
        ASSERT_TRUE(child.waitForFinished(5000));
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

        const QString fault = tableFault();
        ASSERT_TRUE(fault.isEmpty()) << fault.toStdString();
        if (fileBytes(kScoreTableFile) != before)
            ++moved;
        before = fileBytes(kScoreTableFile);
    }
    EXPECT_GT(moved, 30);
    std::printf("rounds with finished rewrites: %d of 40\n", moved);
    QDir::setCurrent(previous);
}
