// SPDX-License-Identifier: GPL-3.0-or-later
// A high-score table file that is damaged, far too long, or no file at all:
// no entry that can be read is lost, nothing waits, and the player is told
// once what happened.
#include "core/gamestate.h"
#include "scores/highscore.h"
#include "scores/scoreentry.h"
#include "scores/scoreline.h"
#include "tests/fixture.h"
#include "tests/scoretable.h"
#include "ui/forms.h"
#include "ui/kit/controls.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

const QString kMerged = QStringLiteral("!!!!!!!!!!!!!!!!!!!!!!");
// Name the damaged table is copied to, beside the table; when that name is already taken the copy
// gets a numbered suffix instead, as AnEarlierCopyIsNeverOverwritten shows with .2 and .3.
const QString kCopy = QStringLiteral("dontdel.res.damaged");

// Encodes one entry as a score line in Latin-1 bytes; the marker that makeScoreLine fills in is
// not needed here and is dropped.
QByteArray lineOf(const QString& name, double score)
{
    QString marker;
    return makeScoreLine(name, score, marker).toLatin1();
}

// The lines of the given entries, each followed by `end`.
QByteArray linesOf(const QList<NamedScore>& entries, const QByteArray& end)
{
    QByteArray bytes;
    for (const NamedScore& e : entries)
        bytes += lineOf(e.first, e.second) + end;
    return bytes;
}

// Entries with an empty name and a zero score, which is how tableOnDisk lists slots the table had
// no entry for; the expectations put them first because the table is listed lowest first.
QList<NamedScore> placeholders(int count)
{
    return QList<NamedScore>(count, {"", 0});
}

// Everything in the working folder whose name starts with the table's.
QStringList tableFiles()
{
    // QDir::System is needed so that FIFOs, device files and links to nothing are listed too;
    // sorting by name lets the result be compared with QStringList literals.
    return QDir().entryList({kScoreTableFile + QLatin1Char('*')}, QDir::AllEntries | QDir::System | QDir::Hidden,
                            QDir::Name);
}

void removeTableFiles()
{
    // QFile::remove fails on a folder, so a folder left by a case is removed with rmdir instead; a
    // link is removed itself, and its target stays.
    for (const QString& name : tableFiles())
        if (!QFile::remove(name))
            QDir().rmdir(name);
}

// Keeps a test from hanging for good on a FIFO: after two seconds it opens
// the FIFO for writing, which frees a reader stuck in its open, and closes
// it again, which ends a read that waits for data.
class FifoRescue {
public:
    // The thread starts in the constructor body, so path, mutex, wake and done all exist before it
    // first reads them.
    explicit FifoRescue(const QString& fifo) : path(QFile::encodeName(fifo))
    {
        worker = std::thread([this] {
            std::unique_lock lock(mutex);
            // With a predicate, wait_for returns true as soon as the destructor has set done, so a
            // test that ends within two seconds leaves the FIFO alone.
            if (wake.wait_for(lock, std::chrono::seconds(2), [this] { return done; }))
                return;
            // O_NONBLOCK makes this open fail at once on a FIFO that nothing has open for reading,
            // so on a FIFO fd is valid only when a reader is there; rescued then tells the test
            // that its code was stuck on the FIFO.
            const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                rescued = true;
                ::close(fd);
            }
        });
    }
    ~FifoRescue()
    {
        {
            std::lock_guard lock(mutex);
            // done is set under the lock so the worker cannot miss it between its check and its
            // sleep; join then returns quickly, and the thread never outlives the members it uses.
            done = true;
        }
        wake.notify_all();
        worker.join();
    }
    // Atomic because the worker may write it while the test thread reads it.
    std::atomic<bool> rescued = false;

private:
    QByteArray path;
    std::thread worker;
    std::mutex mutex;
    std::condition_variable wake;
    bool done = false;
};

} // namespace

using DamagedTable = GameTest;

TEST_F(DamagedTable, EveryEntryThatCanBeReadIsKeptAndTheOldFileIsKeptBeside)
{
    const QList<NamedScore> tens = tensUpToHundred();
    QList<NamedScore> twelve = tens;
    // Two entries above the best ten, so the two lowest (10 and 20) fall out and the expectation
    // is twelve.mid(2).
    twelve << NamedScore{"S110", 110} << NamedScore{"S120", 120};
    QList<NamedScore> shuffled = tens;
    // Reversed and then two entries swapped, so the file is neither ascending nor simply
    // descending.
    std::reverse(shuffled.begin(), shuffled.end());
    std::swap(shuffled[2], shuffled[7]);
    // 1900 entries, the best ten of them spread through the file.
    QList<NamedScore> many;
    for (int i = 0; i < 1900; ++i)
        many << NamedScore(QStringLiteral("M%1").arg(i), i % 190 == 95 ? 5000 + i : i % 1000);
    QList<NamedScore> manyBest;
    // The same ten in rising index order, which is also rising score, matching the lowest-first
    // order of kept.
    for (int i = 95; i < 1900; i += 190)
        manyBest << NamedScore(QStringLiteral("M%1").arg(i), 5000 + i);
    const QByteArray tenLines = linesOf(tens, "\r\n");

    const struct {
        const char* what;
        QByteArray file;
        QList<NamedScore> kept;   // the table file afterwards, lowest first
        const char* told;         // part of the one message
    } cases[] = {
        {"lone CR line ends", linesOf(tens, "\r"), tens, "It keeps all 10 entries found in it."},
        {"LF line ends", linesOf(tens, "\n"), tens, "It keeps all 10 entries found in it."},
        {"line ends of every kind", linesOf(tens.mid(0, 4), "\r") + linesOf(tens.mid(4, 3), "\n")
                                        + linesOf(tens.mid(7), "\r\n"),
         tens, "It keeps all 10 entries found in it."},
        {"a byte-order mark", "\xEF\xBB\xBF" + tenLines, tens, "It keeps all 10 entries found in it."},
        {"a blank line first", "\r\n" + tenLines, tens, "It keeps all 10 entries found in it."},
        {"blanks around the lines", "  " + linesOf(tens, " \t\r\n"), tens, "It keeps all 10 entries found in it."},
        {"twelve entries", linesOf(twelve, "\r\n"), twelve.mid(2), "It keeps the ten best of the 12 entries found in it."},
        {"out of order", linesOf(shuffled, "\r\n"), tens, "It keeps all 10 entries found in it."},
        {"1900 entries", linesOf(many, "\r\n"), manyBest, "It keeps the ten best of the 1900 entries found in it."},
        {"lines that are no entry", "garbage\r\n" + tenLines + "hello\r\n" + QByteArray(40, 'X') + "\r\n", tens,
         "3 lines held no entry."},
        {"a line cut short", linesOf(tens.mid(0, 9), "\r\n") + lineOf("CUT", 123456).left(28) + "\r\n",
         placeholders(1) + tens.mid(0, 9), "It keeps all 9 entries found in it. One line held no entry."},
        {"letters outside the code", QByteArray("KBXKBXKBXKBXKBXKBXKBXKBXXTEHxVR\r\n") + lineOf("ONE", 1) + "\r\n",
         placeholders(9) << NamedScore{"ONE", 1}, "It keeps the one entry found in it. One line held no entry."},
        {"three entries", linesOf(tens.mid(0, 3), "\n"), placeholders(7) + tens.mid(0, 3),
         "It keeps all 3 entries found in it."},
        {"empty", QByteArray(), placeholders(10), "No entry could be read from it"},
        {"binary junk", QByteArray("\0\x01\xFF\r\n\x80zz", 8).repeated(50), placeholders(10),
         "No entry could be read from it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with no table files: a copy left by the case before would push this
        // case's copy to a numbered name, and readBytes(kCopy) would then read the old one.
        removeTableFiles();
        fakes().messages.clear();
        writeBytes(kScoreTableFile, c.file);

        Form13->hiloadin();

        EXPECT_EQ(tableOnDisk(), c.kept);
        // 330 bytes is ten lines of 33, each score line followed by CRLF, so the table is
        // rewritten whole, with placeholders where entries were missing.
        EXPECT_EQ(readBytes(kScoreTableFile).size(), 330);
        EXPECT_EQ(readBytes(kScoreTableFile).count("\r\n"), 10);
        // The copy holds the file exactly as it was found, byte for byte, including the empty and
        // binary cases.
        EXPECT_EQ(readBytes(kCopy), c.file);
        ASSERT_EQ(fakes().messages.size(), 1);
        EXPECT_TRUE(fakes().messages[0].contains(QLatin1String(c.told))) << fakes().messages[0].toStdString();
        EXPECT_TRUE(fakes().messages[0].contains(QStringLiteral("The damaged file is kept as ")
                                                 + QDir::current().absoluteFilePath(kCopy)));
        // Row 0 shows the best score, which is the last item of the lowest-first list; with
        // placeholders only, that is 0.
        EXPECT_EQ(Form13->ListBox2->row(0), QString::number(c.kept.last().second));

        // Repaired once: the next look finds a whole table and says nothing.
        const QByteArray repaired = readBytes(kScoreTableFile);
        Form13->hiloadin();
        EXPECT_EQ(readBytes(kScoreTableFile), repaired);
        EXPECT_EQ(fakes().messages.size(), 1);
        // Exactly the table and one copy: the second look made no further copy.
        EXPECT_EQ(tableFiles(), QStringList({kScoreTableFile, kCopy}));
    }
}

TEST_F(DamagedTable, AWholeTableOrNoneAtAllIsNoDamage)
{
    // Ten lines as the table writes them; no file at all is an empty table.
    for (bool present : {true, false}) {
        SCOPED_TRACE(present);
        removeTableFiles();
        if (present)
            writeTableFile(tensUpToHundred());
        Form13->hiloadin();
        // With no file, ten placeholders are written; the table file then exists, and no copy is
        // made.
        EXPECT_EQ(tableOnDisk(), present ? tensUpToHundred() : placeholders(10));
        EXPECT_TRUE(fakes().messages.isEmpty());
        EXPECT_EQ(tableFiles(), QStringList{kScoreTableFile});
    }
}

TEST_F(DamagedTable, AnEarlierCopyIsNeverOverwritten)
{
    // Two damaged tables of the same size, one after the other.
    const QByteArray first = linesOf(tensUpToHundred(), "\r");
    const QByteArray second = linesOf(tensUpToHundred(), "\n");
    writeBytes(kCopy, "an older damaged table");
    writeBytes(kScoreTableFile, first);
    Form13->hiloadin();
    writeBytes(kScoreTableFile, second);
    // Clears what was already reported, so the second damaged file gets a message of its own and
    // the test can count two.
    Form13->forgetReportedTrouble();
    Form13->hiloadin();

    EXPECT_EQ(readBytes(kCopy), QByteArray("an older damaged table"));
    // kCopy is taken by the older file, so the first damaged table goes to .2 and the second,
    // finding .2 taken too, goes to .3.
    EXPECT_EQ(readBytes(kCopy + QStringLiteral(".2")), first);
    EXPECT_EQ(readBytes(kCopy + QStringLiteral(".3")), second);
    ASSERT_EQ(fakes().messages.size(), 2);
    // The message ends with the copy's path and a full stop.
    EXPECT_TRUE(fakes().messages[1].endsWith(QStringLiteral(".damaged.3.")));
    EXPECT_EQ(tableOnDisk(), tensUpToHundred());
}

TEST_F(DamagedTable, AHugeFileIsReadOnlyAsFarAsTheLimit)
{
    // 200 MB: a few entries, then nothing but zero bytes (a sparse file,
    // so the test costs no disk).
    const QByteArray start = linesOf({{"BIG", 700}, {"FAT", 800}}, "\r\n");
    writeBytes(kScoreTableFile, start);
    // 200 << 20 is 209,715,200 bytes; truncate extends the file past the two lines with zero
    // bytes.
    ASSERT_EQ(::truncate(QFile::encodeName(kScoreTableFile).constData(), 200 << 20), 0);
    QElapsedTimer took;
    took.start();

    Form13->hiloadin();

    EXPECT_LT(took.elapsed(), 2000);
    EXPECT_EQ(tableOnDisk(), (placeholders(8) + QList<NamedScore>{{"BIG", 700}, {"FAT", 800}}));
    // The copy is the whole 200 MiB, not only the part that was read.
    EXPECT_EQ(QFileInfo(kCopy).size(), qint64(200) << 20);
    QFile copy(kCopy);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.read(start.size()), start);
    ASSERT_EQ(fakes().messages.size(), 1);
    EXPECT_TRUE(fakes().messages[0].contains(QStringLiteral("only its first 64 KiB were read")));
}

TEST_F(DamagedTable, SomethingThatIsNoFileIsLeftAsItIsWithoutWaiting)
{
    // A whole table elsewhere, which a link in the game folder must not reach.
    QTemporaryDir elsewhere;
    // A readable table outside the game folder; a link to it must be neither followed into nor
    // written through.
    const QString outside = elsewhere.filePath(QStringLiteral("table"));
    const QByteArray outsideBytes = linesOf(tensUpToHundred(), "\r\n");
    writeBytes(outside, outsideBytes);
    const struct {
        const char* what;
        std::function<void()> make;
        const char* why;
    } cases[] = {
        {"a folder", [] { QDir().mkdir(kScoreTableFile); }, "it is a folder"},
        {"a FIFO", [] { ::mkfifo(QFile::encodeName(kScoreTableFile).constData(), 0600); }, "it is a pipe"},
        {"a link to /dev/zero", [] { QFile::link(QStringLiteral("/dev/zero"), kScoreTableFile); }, "it is a link"},
        {"a link to /dev/null", [] { QFile::link(QStringLiteral("/dev/null"), kScoreTableFile); }, "it is a link"},
        {"a link to nothing", [] { QFile::link(QStringLiteral("nothing/here"), kScoreTableFile); }, "it is a link"},
        {"a link to a table elsewhere", [&] { QFile::link(outside, kScoreTableFile); }, "it is a link"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        removeTableFiles();
        fakes().messages.clear();
        Form13->forgetReportedTrouble();
        c.make();
        struct stat before {};
        // lstat describes the name itself and does not follow a link, so equal mode and inode
        // before and after show that the folder, FIFO or link was neither replaced nor removed.
        ASSERT_EQ(::lstat(QFile::encodeName(kScoreTableFile).constData(), &before), 0);
        // Made after the path exists; if loading blocks on a FIFO, the rescue frees it after two
        // seconds and sets rescued, so the test fails instead of hanging.
        FifoRescue rescue(kScoreTableFile);
        QElapsedTimer took;
        took.start();
        QString marker;
        // A pending entry that would be merged into a readable table; getting only the one message
        // shows nothing was added to a table that cannot be read.
        game.pendingScoreLine = makeScoreLine(QStringLiteral("NEW"), 700, marker);

        Form13->hiloadin();
        Form13->hiloadin(); // the same trouble again: no second box

        // Both loads together stay under a second, so neither waited on the path.
        EXPECT_LT(took.elapsed(), 1000);
        EXPECT_FALSE(rescue.rescued);
        ASSERT_EQ(fakes().messages.size(), 1); // and no merge message: nothing was added
        EXPECT_TRUE(fakes().messages[0].contains(QStringLiteral("dontdel.res cannot be read (") + QLatin1String(c.why)))
            << fakes().messages[0].toStdString();
        struct stat after {};
        ASSERT_EQ(::lstat(QFile::encodeName(kScoreTableFile).constData(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(tableFiles(), QStringList{kScoreTableFile});
        // Nothing is known of what the table holds, so nothing is shown.
        EXPECT_EQ(Form13->ListBox1->rows(), QStringList(11, QString()));
        EXPECT_EQ(Form13->ListBox2->rows(), QStringList(11, QString()));
        EXPECT_EQ(game.lowestListedScore, 0);
        EXPECT_EQ(readBytes(outside), outsideBytes);
    }
    // Clears the folder, FIFO or link left by the last case.
    removeTableFiles();
}

TEST_F(DamagedTable, TheScoreFileOfferDoesNotWaitOnAFifo)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(kScoreTableFile).constData(), 0600), 0);
    FifoRescue rescue(kScoreTableFile);
    // The score file goes to nistory.txt, so the save itself never opens the FIFO.
    fakes().saveAnswer = QStringLiteral("nistory.txt");
    QElapsedTimer took;
    took.start();
    // The dialogs are scripted before the click that opens them: Form21's Button2Click saves the
    // score file, and Form33 is confirmed with its Button1Click.
    script(Form21, [this] {
        script(Form33, [] { Form33->Button1Click(); });
        Form21->Button2Click();
    });
    Form20->might->setText(QStringLiteral("FIFO"));
    Form20->Button1Click();

    EXPECT_LT(took.elapsed(), 1000);
    EXPECT_FALSE(rescue.rescued);
    const QStringList lines = crlfLines(QStringLiteral("nistory.txt"));
    ASSERT_EQ(lines.size(), 38);
    // The table cannot be read, so the first table line in the score file is a placeholder line.
    EXPECT_EQ(lines[9], placeholderScoreLine());
    EXPECT_TRUE(QFileInfo(kScoreTableFile).exists());
    // The FIFO is still there and was not replaced by a regular file.
    EXPECT_FALSE(QFileInfo(kScoreTableFile).isFile());
    removeTableFiles();
}
