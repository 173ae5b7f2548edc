// SPDX-License-Identifier: GPL-3.0-or-later
// The game folder before and at start-up: made for its owner only, and
// cleared of what interrupted saves of our own left behind, nothing else.
#include "core/gamefiles.h"
#include "tests/fixture.h"
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

namespace {

// Runs a test body in a folder of its own.
class InFolder {
public:
    InFolder() : previous(QDir::currentPath()) { QDir::setCurrent(folder.path()); }
    ~InFolder() { QDir::setCurrent(previous); }
    QTemporaryDir folder;

private:
    QString previous;
};

QStringList everything()
{
    return QDir().entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// What a folder holds: leftovers of interrupted saves, and names like them
// that are not ours to remove.
const struct {
    const char* name;
    bool leftover;
} kFolder[] = {
    {".herbhustle-save-TXFflO4q", true},
    {".herbhustle-save-00000000", true},
    {".herbhustle-save-zzzzZZZZ", true},
    {"dontdel.res", false},
    {"dontdel.res.damaged", false},
    {"dontdel.res.damaged.2", false},
    // Names a player chose, even where they look like a temporary name.
    {"dontdel.res.Backup", false},
    {"ghv2.ini.Backup", false},
    {"nistory.txt.Sunday", false},
    {"dontdel.res.TXFflO", false},
    {"nistory.txt", false},
    {"notes.txt", false},
    // Near our own temporary names, but not one of them.
    {".herbhustle-save-TXFflO4", false},    // seven letters
    {".herbhustle-save-TXFflO4qq", false},  // nine
    {".herbhustle-save-TXFfl.4q", false},   // a dot
    {".herbhustle-save-TXFflO4q.jpg", false},
    {"herbhustle-save-TXFflO4q", false},    // not hidden
    {".herbhustle-Save-TXFflO4q", false},
};

void fillFolder()
{
    for (const auto& f : kFolder)
        writeBytes(QString::fromLatin1(f.name), "x");
    // Not a regular file, even if named like a leftover.
    QDir().mkdir(QStringLiteral(".herbhustle-save-FoLdEr00"));
    QFile::link(QStringLiteral("notes.txt"), QStringLiteral(".herbhustle-save-LiNkEd00"));
}

QStringList whatMustStay()
{
    QStringList stay{".herbhustle-save-FoLdEr00", ".herbhustle-save-LiNkEd00"};
    for (const auto& f : kFolder)
        if (!f.leftover)
            stay << QString::fromLatin1(f.name);
    stay.sort();
    return stay;
}

} // namespace

TEST(SaveLeftovers, OnlyLeftoversOfOurOwnSavesAreRemoved)
{
    InFolder here;
    fillFolder();

    const QStringList removed = removeSaveLeftovers();

    EXPECT_EQ(everything(), whatMustStay());
    EXPECT_EQ(removed.size(), 3);
    EXPECT_EQ(QFile(QStringLiteral("notes.txt")).size(), 1); // the link's target is untouched
}

TEST(SaveLeftovers, TheGameRemovesThemWhenItStarts)
{
    InFolder here;
    fillFolder();
    writeBytes(QStringLiteral("dontdel.res"), QByteArray("XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX\r\n").repeated(10));

    QProcess game;
    game.setWorkingDirectory(here.folder.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    game.setProcessEnvironment(env);
    game.start(QCoreApplication::applicationDirPath() + QStringLiteral("/herbhustle"), {});
    ASSERT_TRUE(game.waitForStarted(5000));
    // The game is up once it has written its settings for the first game.
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(QStringLiteral("ghv2.ini")) && waited.elapsed() < 10000)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const bool started = QFile::exists(QStringLiteral("ghv2.ini"));
    const bool running = game.state() == QProcess::Running;
    game.kill();
    game.waitForFinished(5000);

    ASSERT_TRUE(started) << "the game wrote no ghv2.ini within 10 s: " << game.readAllStandardError().toStdString();
    EXPECT_TRUE(running);
    QStringList stay = whatMustStay() << QStringLiteral("ghv2.ini");
    stay.sort();
    EXPECT_EQ(everything(), stay);
}

TEST(GameFolder, IsMadeForItsOwnerOnlyAndNeverWaitsOnWhatIsThere)
{
    QTemporaryDir home;
    const QString data = home.filePath(QStringLiteral("data"));
    const QString folder = data + QStringLiteral("/herbhustle");
    auto prepare = [&] {
        QProcess sh;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), data);
        sh.setProcessEnvironment(env);
        // The player's usual umask lets others read what they make.
        sh.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("umask 022 && exec sh \"$0\" \"$1\""),
                                        QStringLiteral(HERB_SOURCE_DIR "/tools/gamefolder.sh"),
                                        QStringLiteral(HERB_SOURCE_DIR)});
        EXPECT_TRUE(sh.waitForFinished(5000)) << "the script waits";
        if (sh.state() != QProcess::NotRunning) {
            sh.kill();
            sh.waitForFinished();
        }
        EXPECT_EQ(sh.exitCode(), 0) << sh.readAllStandardError().toStdString();
        return QString::fromLocal8Bit(sh.readAllStandardOutput()).trimmed();
    };

    EXPECT_EQ(prepare(), folder);
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser
                                         | QFile::WriteUser | QFile::ExeUser;
    EXPECT_EQ(QFileInfo(folder).permissions(), ownerOnly);
    EXPECT_EQ(QFileInfo(data).permissions(), ownerOnly);
    QFile table(folder + QStringLiteral("/dontdel.res"));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    EXPECT_EQ(table.readAll(), QByteArray("XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX\r\n").repeated(10));
    table.close();

    // A pipe where the table would go is left alone, and nothing waits on it.
    ASSERT_TRUE(table.remove());
    ASSERT_EQ(::mkfifo(QFile::encodeName(table.fileName()).constData(), 0600), 0);
    EXPECT_EQ(prepare(), folder);
    EXPECT_TRUE(QFileInfo(table.fileName()).exists());
    EXPECT_FALSE(QFileInfo(table.fileName()).isFile());
}
