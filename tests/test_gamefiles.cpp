// SPDX-License-Identifier: GPL-3.0-or-later
// Writing files whole and keeping to the game's own files: a save that fails
// (a full disk, a failing write, flush or rename) leaves the old file whole
// and tells the player once; the game's own files are never read or written
// through a link, nor as a FIFO or a device in their place; and what a save
// cut short leaves behind is cleared away, and nothing else.
#include "core/gamefiles.h"
#include "core/gamestate.h"
#include "core/launcher.h"
#include "scores/highscore.h"
#include "scores/scoreentry.h"
#include "scores/scoreline.h"
#include "tests/fixture.h"
#include "tests/scoretable.h"
#include "ui/bonus.h"
#include "ui/forms.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray pathOf(const QString& name)
{
    return QFile::encodeName(name);
}

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

struct stat lstatOf(const QString& name)
{
    struct stat info {};
    EXPECT_EQ(::lstat(pathOf(name).constData(), &info), 0) << qPrintable(name);
    return info;
}

// A device node of our own, as /dev/null is one, in a folder of the test:
// whatever happens to it leaves the system's devices alone. False where
// making one is not allowed.
bool makeNullDevice(const QString& name)
{
    return ::mknod(pathOf(name).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
}

// What may stand where a file is to be saved, made by the test: `at` is the
// file's name, `elsewhere` a folder outside the game folder holding "file"
// (a whole file), "fifo" and "device".
struct InPlace {
    const char* what;
    std::function<void(const QString& at, const QString& elsewhere)> make;
    const char* why;          // why the game's own file is refused
};

const InPlace kInPlace[] = {
    {"a link to a file elsewhere", [](const QString& at, const QString& e) { QFile::link(e + "/file", at); },
     "it is a link, not a file"},
    {"a link to a FIFO elsewhere", [](const QString& at, const QString& e) { QFile::link(e + "/fifo", at); },
     "it is a link, not a file"},
    {"a link to a device elsewhere", [](const QString& at, const QString& e) { QFile::link(e + "/device", at); },
     "it is a link, not a file"},
    {"a link to nothing", [](const QString& at, const QString& e) { QFile::link(e + "/nothing", at); },
     "it is a link, not a file"},
    {"a FIFO", [](const QString& at, const QString&) { ::mkfifo(pathOf(at).constData(), 0600); },
     "it is a pipe, not a file"},
    {"a device", [](const QString& at, const QString&) { makeNullDevice(at); }, "it is a device, not a file"},
    {"a folder", [](const QString& at, const QString&) { QDir().mkdir(at); }, "it is a folder"},
};

// The folder outside the game folder that the links lead to.
class Elsewhere {
public:
    Elsewhere()
    {
        writeBytes(file(), kBytes);
        EXPECT_EQ(::mkfifo(pathOf(fifo()).constData(), 0600), 0);
        fifoBefore = lstatOf(fifo());
        devices = makeNullDevice(device());
        if (devices)
            deviceBefore = lstatOf(device());
    }
    QString path() const { return dir.path(); }
    QString file() const { return dir.filePath(QStringLiteral("file")); }
    QString fifo() const { return dir.filePath(QStringLiteral("fifo")); }
    QString device() const { return dir.filePath(QStringLiteral("device")); }
    // Whether devices can be made here (as root); without, those cases are left out.
    bool devices = false;

    // Nothing here was written to, replaced or made.
    void expectUntouched() const
    {
        EXPECT_EQ(readBytes(file()), kBytes);
        EXPECT_EQ(lstatOf(fifo()).st_ino, fifoBefore.st_ino);
        EXPECT_TRUE(S_ISFIFO(lstatOf(fifo()).st_mode));
        if (devices) {
            EXPECT_EQ(lstatOf(device()).st_ino, deviceBefore.st_ino);
            EXPECT_TRUE(S_ISCHR(lstatOf(device()).st_mode));
        }
        QStringList all{"fifo", "file"};
        if (devices)
            all.prepend(QStringLiteral("device"));
        EXPECT_EQ(entriesOf(path()), all);
    }

    static inline const QByteArray kBytes = "a file of the player's, elsewhere\r\n";

private:
    QTemporaryDir dir;
    struct stat fifoBefore {}, deviceBefore {};
};

bool needsDevice(const InPlace& c)
{
    return std::strstr(c.what, "device") != nullptr;
}

} // namespace

// --- the save routine on its own

TEST(SaveWhole, AWriteFlushOrRenameThatFailsLeavesTheOldFileWhole)
{
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("saved"));
    const QByteArray old = "the old file, whole\r\n";
    const QByteArray bytes = QByteArray("a new line\r\n").repeated(200);
    int writes = 0;
    const struct {
        const char* what;
        SaveCalls calls;
        int error;
    } cases[] = {
        {"the disk fills half-way",
         {[&](int fd, const char* b, size_t n) -> ssize_t {
              if (writes++ == 0)
                  return ::write(fd, b, n / 2);
              errno = ENOSPC;
              return -1;
          },
          {}, {}},
         ENOSPC},
        {"the quota is used up at once",
         {[](int, const char*, size_t) -> ssize_t {
              errno = EDQUOT;
              return -1;
          },
          {}, {}},
         EDQUOT},
        {"the system takes nothing more", {[](int, const char*, size_t) -> ssize_t { return 0; }, {}, {}}, ENOSPC},
        {"the flush finds a write that failed",
         {{},
          [](int) {
              errno = EIO;
              return -1;
          },
          {}},
         EIO},
        {"the rename fails",
         {{},
          {},
          [](int, const char*, const char*) {
              errno = EACCES;
              return -1;
          }},
         EACCES},
    };
    for (const auto& c : cases) {
        for (SaveTo where : {SaveTo::GameFolder, SaveTo::AsNamed}) {
            for (bool there : {true, false}) {
                SCOPED_TRACE(std::string(c.what) + (where == SaveTo::GameFolder ? ", own file" : ", named")
                             + (there ? ", over an old file" : ", a new file"));
                QFile::remove(name);
                if (there)
                    writeBytes(name, old);
                writes = 0;
                QString error;
                EXPECT_FALSE(saveWhole(name, bytes, error, where, c.calls));
                EXPECT_EQ(error, systemError(c.error));
                // The old file as it was, and nothing left beside it.
                EXPECT_EQ(entriesOf(folder.path()), there ? QStringList{"saved"} : QStringList{});
                if (there) {
                    EXPECT_EQ(readBytes(name), old);
                }
            }
        }
    }
}

TEST(SaveWhole, ShortAndInterruptedWritesGoOnAndThePermissionsStay)
{
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("saved"));
    const QByteArray bytes = QByteArray("0123456789").repeated(100);
    bool interrupted = false;
    SaveCalls calls;
    // At most seven bytes a call, and one call cut short by a signal.
    calls.write = [&](int fd, const char* b, size_t n) -> ssize_t {
        if (!interrupted) {
            interrupted = true;
            errno = EINTR;
            return -1;
        }
        return ::write(fd, b, std::min<size_t>(n, 7));
    };
    writeBytes(name, "old");
    ASSERT_EQ(::chmod(pathOf(name).constData(), 0640), 0);
    QString error;
    EXPECT_TRUE(saveWhole(name, bytes, error, SaveTo::GameFolder, calls)) << qPrintable(error);
    EXPECT_EQ(readBytes(name), bytes);
    EXPECT_EQ(lstatOf(name).st_mode & 07777, 0640u);
    EXPECT_EQ(entriesOf(folder.path()), QStringList{"saved"});
}

TEST(SaveWhole, OwnFilesRefuseWhatIsNoFileAndNamedFilesFollowTheirLinks)
{
    for (const InPlace& c : kInPlace) {
        for (SaveTo where : {SaveTo::GameFolder, SaveTo::AsNamed}) {
            SCOPED_TRACE(std::string(c.what) + (where == SaveTo::GameFolder ? ", own file" : ", named"));
            Elsewhere elsewhere;
            if (needsDevice(c) && !elsewhere.devices)
                continue; // no devices can be made here
            QTemporaryDir folder;
            const QString name = folder.filePath(QStringLiteral("saved"));
            c.make(name, elsewhere.path());
            const struct stat before = lstatOf(name);
            QString error;
            const bool saved = saveWhole(name, "new bytes", error, where);

            const QString what = QString::fromLatin1(c.what);
            if (where == SaveTo::AsNamed && what == QLatin1String("a link to a file elsewhere")) {
                // As in any editor: the file the link leads to gets the bytes.
                EXPECT_TRUE(saved) << qPrintable(error);
                EXPECT_EQ(readBytes(elsewhere.file()), QByteArray("new bytes"));
                EXPECT_TRUE(S_ISLNK(lstatOf(name).st_mode));
                continue;
            }
            if (where == SaveTo::AsNamed && what == QLatin1String("a link to nothing")) {
                EXPECT_TRUE(saved) << qPrintable(error);
                EXPECT_EQ(readBytes(elsewhere.path() + QStringLiteral("/nothing")), QByteArray("new bytes"));
                continue;
            }
            EXPECT_FALSE(saved);
            if (where == SaveTo::GameFolder)
                EXPECT_EQ(error, QLatin1String(c.why));
            else
                EXPECT_TRUE(error.startsWith(QStringLiteral("it is a"))) << qPrintable(error);
            const struct stat after = lstatOf(name);
            EXPECT_EQ(after.st_ino, before.st_ino);
            EXPECT_EQ(after.st_mode, before.st_mode);
            EXPECT_EQ(entriesOf(folder.path()), QStringList{"saved"});
            elsewhere.expectUntouched();
        }
    }
}

// --- the game's own files in the game

using GameFiles = GameTest;

TEST_F(GameFiles, TheTableAndTheSettingsAreNeverReadOrWrittenThroughALinkOrANode)
{
    const struct {
        const QString file;
        std::function<void()> use;
        const char* told;
    } files[] = {
        {kScoreTableFile,
         [] {
             QString marker;
             game.pendingScoreLine = makeScoreLine(QStringLiteral("NEW"), 700, marker);
             Form13->hiloadin();
         },
         "dontdel.res cannot be read ("},
        {kSettingsFile, [] { Form1->restarter(); },
         "Cannot write the settings file ghv2.ini: "},
    };
    for (const auto& f : files) {
        for (const InPlace& c : kInPlace) {
            SCOPED_TRACE(f.file.toStdString() + ": " + c.what);
            Elsewhere elsewhere;
            if (needsDevice(c) && !elsewhere.devices)
                continue;
            QFile::remove(f.file);
            QDir().rmdir(f.file);
            c.make(f.file, elsewhere.path());
            const struct stat before = lstatOf(f.file);
            fakes().messages.clear();
            Form13->forgetReportedTrouble();
            Form1->settingsErrorShown = false;
            QElapsedTimer took;
            took.start();

            f.use();
            f.use(); // the same trouble again: no second box

            EXPECT_LT(took.elapsed(), 2000);
            ASSERT_EQ(fakes().messages.size(), 1);
            EXPECT_TRUE(fakes().messages[0].contains(QLatin1String(f.told) + QLatin1String(c.why)))
                << fakes().messages[0].toStdString();
            const struct stat after = lstatOf(f.file);
            EXPECT_EQ(after.st_ino, before.st_ino);
            EXPECT_EQ(after.st_mode, before.st_mode);
            elsewhere.expectUntouched();
        }
        QFile::remove(f.file);
        QDir().rmdir(f.file);
    }
}

// --- a full disk

// The game folder on a small file system of its own, filled to the last
// byte. Mounting needs root; elsewhere the test is skipped.
class FullDisk : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        disk = folder.filePath(QStringLiteral("disk"));
        ASSERT_TRUE(QDir().mkdir(disk));
        if (::mount("tmpfs", pathOf(disk).constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0700") != 0) {
            const int code = errno;
            GTEST_SKIP() << "a small file system cannot be mounted here (" << std::strerror(code)
                         << "): the full-disk test needs root";
        }
        mounted = true;
        QDir::setCurrent(disk);
    }
    void TearDown() override
    {
        QDir::setCurrent(folder.path());
        if (mounted)
            ::umount2(pathOf(disk).constData(), MNT_DETACH);
        GameTest::TearDown();
    }
    // Fills the disk up to the last byte with a file of its own.
    static void fill()
    {
        const int fd = ::open("filler", O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        char block[4096] = {};
        while (::write(fd, block, sizeof block) > 0) {
        }
        while (::write(fd, block, 1) > 0) {
        }
        ::close(fd);
        const int probe = ::open("probe", O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        const ssize_t written = ::write(probe, "x", 1);
        ::close(probe);
        ::unlink("probe");
        ASSERT_LT(written, 1) << "the disk is not full";
    }

    QString disk;
    bool mounted = false;
};

TEST_F(FullDisk, NoSaveEmptiesAFileAndEachTellsThePlayer)
{
    writeTableFile(tensUpToHundred());
    writeBytes(kSettingsFile, "the settings as they were\r\n");
    writeBytes(QStringLiteral("nistory.txt"), "an older score file\r\n");
    writeBytes(QStringLiteral("weed.jpg"), "an older picture");
    const QString full = systemError(ENOSPC);

    const struct {
        const char* what;
        std::function<void()> save;
        QString file;
        QString told;
    } cases[] = {
        {"the high-score table",
         [] {
             QString marker;
             game.pendingScoreLine = makeScoreLine(QStringLiteral("NEW"), 700, marker);
             Form13->hiloadin();
         },
         kScoreTableFile, QStringLiteral("dontdel.res cannot be saved (%1)").arg(full)},
        {"the settings file",
         [] {
             Form1->settingsErrorShown = false;
             Form1->restarter();
         },
         kSettingsFile, QStringLiteral("Cannot write the settings file ghv2.ini: %1").arg(full)},
        {"the coded score file",
         [this] {
             fakes().saveAnswer = QStringLiteral("nistory.txt");
             script(Form33, [] { Form33->Button1Click(); });
             Form21->show();
             Form21->Button2Click();
             EXPECT_TRUE(Form21->isVisible()); // the offer stays open
             Form21->hide();
         },
         QStringLiteral("nistory.txt"), QStringLiteral("nistory.txt cannot be saved (%1)").arg(full)},
        {"the bonus picture",
         [] {
             fakes().saveAnswer = QStringLiteral("weed.jpg");
             Form27->show();
             Form27->Button1Click();
             EXPECT_TRUE(Form27->isVisible());
             Form27->hide();
         },
         QStringLiteral("weed.jpg"), QStringLiteral("weed.jpg cannot be saved (%1)").arg(full)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fill();
        const QStringList before = entriesOf(QStringLiteral("."));
        const QByteArray old = readBytes(c.file);
        fakes().messages.clear();
        c.save();
        EXPECT_EQ(readBytes(c.file), old);
        EXPECT_EQ(fakes().messages.size(), 1);
        EXPECT_TRUE(fakes().messages.value(0).contains(c.told)) << fakes().messages.join('|').toStdString();
        EXPECT_EQ(entriesOf(QStringLiteral(".")), before);
    }
}

// --- what saves cut short leave

namespace {

// Runs `save` in a child process, as the game would, and waits for it to end.
void inAChild(const std::function<void()>& save)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        save();
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child ended before the rename";
}

// A save of `name` killed the moment before its rename.
void saveCutShort(const QString& name)
{
    inAChild([name] {
        SaveCalls killed;
        killed.rename = [](int, const char*, const char*) -> int { ::_exit(0); };
        QString error;
        saveWhole(name, "cut short", error, SaveTo::AsNamed, killed);
    });
}

} // namespace

TEST(SaveLeftovers, WhatASaveCutShortLeftIsClearedHereAndWhereverTheGameSavesAgain)
{
    QTemporaryDir gameFolder, pictures;
    saveCutShort(gameFolder.filePath(kScoreTableFile));
    saveCutShort(pictures.filePath(QStringLiteral("weed.jpg")));
    const QStringList left = entriesOf(gameFolder.path());
    ASSERT_EQ(left.size(), 1) << "a temporary file, and no table";
    ASSERT_EQ(entriesOf(pictures.path()).size(), 1);
    EXPECT_NE(left[0], kScoreTableFile);

    // Names players choose stay, also those that look like a save's.
    const QStringList theirs{"dontdel.res.Backup", "ghv2.ini.Backup", "nistory.txt.Sunday", "weed.jpg.AbCdEf"};
    for (const QString& name : theirs) {
        writeBytes(gameFolder.filePath(name), "mine");
        writeBytes(pictures.filePath(name), "mine");
    }

    // The game folder is cleared when the game starts...
    EXPECT_EQ(removeSaveLeftovers(gameFolder.path()), left);
    EXPECT_EQ(entriesOf(gameFolder.path()), theirs);
    // ...and any other folder the next time the game saves a file there.
    QString error;
    ASSERT_TRUE(saveWhole(pictures.filePath(QStringLiteral("score.txt")), "saved", error, SaveTo::AsNamed));
    QStringList afterwards = QStringList(theirs) << QStringLiteral("score.txt");
    afterwards.sort();
    EXPECT_EQ(entriesOf(pictures.path()), afterwards);
}

TEST(SaveLeftovers, ASaveStillWritingKeepsItsFile)
{
    QTemporaryDir folder;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    // Another copy of the game, caught in the middle of a save.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        SaveCalls held;
        held.rename = [&](int, const char*, const char*) -> int {
            (void)!::write(ready[1], "r", 1);
            for (;;)
                ::pause();
        };
        QString error;
        saveWhole(folder.filePath(kScoreTableFile), "being saved", error, SaveTo::GameFolder, held);
        ::_exit(1);
    }
    // Ended however the test ends.
    struct Reaper {
        pid_t pid;
        void end()
        {
            if (pid > 0) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
            }
            pid = 0;
        }
        ~Reaper() { end(); }
    } reaper{child};
    ::close(ready[1]);
    char signal = 0;
    ASSERT_EQ(::read(ready[0], &signal, 1), 1);
    ::close(ready[0]);
    const QStringList during = entriesOf(folder.path());
    ASSERT_EQ(during.size(), 1);

    EXPECT_TRUE(removeSaveLeftovers(folder.path()).isEmpty());
    EXPECT_EQ(entriesOf(folder.path()), during);

    reaper.end();
    EXPECT_EQ(removeSaveLeftovers(folder.path()), during);
    EXPECT_TRUE(entriesOf(folder.path()).isEmpty());
}
