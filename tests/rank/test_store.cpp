// SPDX-License-Identifier: GPL-3.0-or-later
// The ranking's store on SQLite or PostgreSQL: order of rank, one entry per
// file, the schema's versions, a connection per thread, and entries of other
// processes reaching the page.
#include "rank/ranking.h"
#include "tests/rank/rankfixture.h"
#include "tests/rank/scorefilemaker.h"
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <sys/stat.h>
#include <thread>

namespace {

ScoreFileEntry entryOf(const QString& name, double money, uint32_t seed)
{
    const ScoreFileReading r = readScoreFile(makeScoreFile(name, money, 1000, seed));
    // EXPECT rather than ASSERT, since a fatal assertion cannot return from a function that
    // returns a value.
    EXPECT_TRUE(r.ok()) << r.reason().toStdString();
    return r.entry;
}

QStringList namesOf(const std::vector<RankedEntry>& entries)
{
    QStringList names;
    for (const RankedEntry& e : entries)
        names << e.name;
    return names;
}

} // namespace

class Store : public RankTest {};

TEST_F(Store, EntriesKeepTheOrderOfRank)
{
    auto store = openStore();
    // The same score twice: the earlier entry ranks first.
    const struct {
        const char* name;
        double money;
        qint64 entered;
    } entries[] = {{"MID", 5000.5, 1000}, {"TOP", 99999.99, 2000}, {"LOW", 12, 3000}, {"TIE LATER", 5000.5, 5000},
                   {"TIE EARLIER", 5000.5, 4000}};
    RankingStamp before = store->stamp();
    uint32_t seed = 1;
    for (const auto& e : entries) {
        ASSERT_TRUE(store->add(entryOf(QString::fromLatin1(e.name), e.money, seed++), e.entered));
        const RankingStamp after = store->stamp();
        // Every add must change the stamp.
        EXPECT_NE(after, before);
        before = after;
    }
    const auto best = store->best(100);
    EXPECT_EQ(namesOf(best), (QStringList{"TOP", "MID", "TIE EARLIER", "TIE LATER", "LOW"}));
    for (size_t i = 0; i < best.size(); ++i) {
        EXPECT_EQ(best[i].rank, int(i) + 1);
        // rankOf on an entry's score line gives the same rank as its place in best().
        EXPECT_EQ(store->rankOf(best[i].scoreLine), int(i) + 1);
    }
    EXPECT_EQ(best[0].score, 99999.99);
    // The 1000 grams from entryOf come back as 1 dope sold.
    EXPECT_EQ(best[0].dopeSold, 1);
    EXPECT_EQ(best[0].date, QStringLiteral("12.12.2026"));
    EXPECT_EQ(best[0].entered, 2000);
    EXPECT_EQ(namesOf(store->best(2)), (QStringList{"TOP", "MID"}));

    const auto latest = store->latest(3);
    // latest() orders by entry time, newest first, and each entry keeps its rank in the whole
    // ranking, here 4 for TIE LATER and 5 for LOW.
    EXPECT_EQ(namesOf(latest), (QStringList{"TIE LATER", "TIE EARLIER", "LOW"}));
    EXPECT_EQ(latest[0].rank, 4);
    EXPECT_EQ(latest[2].rank, 5);
    // A line that was never entered has rank 0.
    EXPECT_EQ(store->rankOf(QString(31, QLatin1Char('X'))), 0);
}

TEST_F(Store, AFileEntersOnceWhateverLettersItsLineHas)
{
    auto store = openStore();
    randSeed = 1;
    const QByteArray file = makeScoreFile(QStringLiteral("JAN"), 1234.56, 1000, 9);
    const ScoreFileEntry entry = readScoreFile(file).entry;
    ASSERT_TRUE(store->add(entry, 1));
    // Adding the same entry again returns false and leaves the store unchanged.
    EXPECT_FALSE(store->add(entry, 2));
    // The same line and check numbers written with the other letters.
    ScoreFileEntry relettered = entry;
    for (qsizetype i = 0; i < relettered.scoreLine.size(); ++i) {
        if (i == 24)
            continue;
        const int d = digitOfLetter(relettered.scoreLine[i]);
        // The bool picks index 1 when the letter is the digit's first letter and index 0
        // otherwise.
        relettered.scoreLine[i] = QLatin1Char(DigitLetters[d][relettered.scoreLine[i] == QLatin1Char(DigitLetters[d][0])]);
    }
    ASSERT_NE(relettered.scoreLine, entry.scoreLine);
    // The relettered line is refused because its fingerprint is the same, and the schema's
    // fingerprint column is UNIQUE.
    EXPECT_FALSE(store->add(relettered, 3));
    EXPECT_EQ(store->best(100).size(), 1u);
    // Three adds were tried, but the stamp still counts one entry.
    EXPECT_EQ(store->stamp().entries, 1);
}

TEST_F(Store, TheSchemaIsMadeOnceAndUpgraded)
{
    {
        auto store = openStore();
        EXPECT_EQ(store->schemaVersion(), RankingStore::kSchemaVersion);
        ASSERT_TRUE(store->add(entryOf(QStringLiteral("KEPT"), 100, 1), 1));
    }
    {
        // Opening an up-to-date database again changes nothing and keeps its entries.
        auto again = openStore(); // nothing to do, nothing lost
        EXPECT_EQ(again->schemaVersion(), RankingStore::kSchemaVersion);
        EXPECT_EQ(namesOf(again->best(10)), QStringList{"KEPT"});
    }

    // A database of the first version, with an entry in it.
    runOnDatabase({"DROP TABLE scores", "DROP TABLE herbrank_schema",
                   "CREATE TABLE scores (coded_line TEXT NOT NULL PRIMARY KEY, fingerprint TEXT NOT NULL UNIQUE, "
                   "name TEXT NOT NULL, score DOUBLE PRECISION NOT NULL, dope_sold DOUBLE PRECISION NOT NULL, "
                   "played_date TEXT NOT NULL, played_time TEXT NOT NULL, entered BIGINT NOT NULL)",
                   "CREATE INDEX scores_by_rank ON scores (score DESC, entered, coded_line)",
                   "CREATE TABLE herbrank_schema (version INTEGER NOT NULL)",
                   "INSERT INTO herbrank_schema (version) VALUES (1)",
                   "INSERT INTO scores VALUES ('XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX', 'old', 'OLD', 77, 1, 'd', 't', 5)"});
    {
        auto upgraded = openStore();
        // Opening the first-version database upgrades it to version 2 and keeps the old entry.
        EXPECT_EQ(upgraded->schemaVersion(), 2);
        EXPECT_EQ(namesOf(upgraded->latest(10)), QStringList{"OLD"});
    }

    // A database a later herbrank made is left alone.
    runOnDatabase({"UPDATE herbrank_schema SET version = 99"});
    // The store is made directly, without openStore, so the exception from open() can be caught
    // and its message checked.
    RankingStore later(url);
    try {
        later.open();
        FAIL() << "a database of a later version was opened";
    } catch (const DatabaseError& e) {
        // The refusal names a later version in its message.
        EXPECT_NE(std::string(e.what()).find("later herbrank"), std::string::npos) << e.what();
    }
}

TEST_F(Store, ThreadsEnterAndReadAtOnceEachOnItsOwnConnection)
{
    auto store = openStore();
    Ranking ranking(*store);
    constexpr int kThreads = 8;
    constexpr int kEach = 15;
    // The files are made first: the random generator is the game's one.
    std::vector<QByteArray> files;
    for (int i = 0; i < kThreads * kEach; ++i)
        files.push_back(makeScoreFile(QStringLiteral("P%1").arg(i), 100 + i, 1000, 100 + i));
    std::atomic<int> entered{0};
    std::atomic<int> found{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                // Eight threads submit at once through the one Ranking, each with its own 15
                // files.
                const Submission s = ranking.submit(files[t * kEach + i]);
                if (!s.entered())
                    continue;
                ++entered;
                // Read back on this thread's own connection while the others write.
                if (store->rankOf(s.entry.scoreLine) > 0 && !store->best(5).empty())
                    ++found;
            }
            // Each thread closes its own connections before it ends.
            RankingStore::closeThreadConnections();
        });
    }
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(entered, kThreads * kEach);
    EXPECT_EQ(found, kThreads * kEach);
    const auto board = ranking.board();
    ASSERT_EQ(board->best.size(), 100u);
    // The best score is 100 + 8 × 15 − 1 = 219.
    EXPECT_EQ(board->best.front().score, 100 + kThreads * kEach - 1);
    // Of the 120 entries the board holds the best 100 and the latest 20. The stamp still counts
    // all 120.
    EXPECT_EQ(board->best.back().rank, 100);
    EXPECT_EQ(board->latest.size(), 20u);
    EXPECT_EQ(board->stamp.entries, kThreads * kEach);
}

TEST_F(Store, EntriesOfAnotherProcessReachThePage)
{
    auto mine = openStore();
    // A second store on the same database stands for another process writing.
    auto theirs = openStore(); // another server or an import, on the same database
    Ranking ranking(*mine);
    ranking.refresh();
    EXPECT_EQ(ranking.page()->find("ELSEWHERE"), std::string::npos);
    ASSERT_TRUE(theirs->add(entryOf(QStringLiteral("ELSEWHERE"), 4321, 3), 10));
    // The loop polls the board for up to 100 × 20 ms = 2 s until the other store's entry shows up.
    // Watching is stopped before the checks.
    ranking.watch(50);
    for (int i = 0; i < 100 && ranking.board()->best.empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ranking.stopWatching();
    ASSERT_EQ(ranking.board()->best.size(), 1u);
    EXPECT_NE(ranking.page()->find("ELSEWHERE"), std::string::npos);
    EXPECT_NE(ranking.topJson()->find("ELSEWHERE"), std::string::npos);
}

TEST_F(Store, SubmissionsAreAnsweredWithTheirStatus)
{
    auto store = openStore();
    // The clock is injected and always returns the same milliseconds, so the entry time can be
    // checked exactly.
    Ranking ranking(*store, [] { return qint64(1765000000000); });
    const QByteArray file = makeScoreFile(QStringLiteral("<b>Jan</b>"), 2500.5, 4200, 11);
    const Submission first = ranking.submit(file);
    ASSERT_EQ(first.status, 201) << first.reason.toStdString();
    EXPECT_EQ(first.entry.rank, 1);
    EXPECT_EQ(first.entry.name, QStringLiteral("<b>Jan</b>"));
    EXPECT_EQ(first.entry.entered, 1765000000000);
    EXPECT_EQ(ranking.submit(file).status, 409);
    EXPECT_EQ(ranking.submit(file).reason, kAlreadyRanked);
    EXPECT_EQ(ranking.submit("hello").status, 422);
    // One byte over the limit gets 413 from the ranking itself, not only from the HTTP layer.
    EXPECT_EQ(ranking.submit(QByteArray(kMaxScoreFileBytes + 1, 'a')).status, 413);
    // A file that does not check out is refused before it is looked up.
    QByteArray forged = file;
    forged.replace("Score : 2500.5", "Score : 2600.5");
    // The forged file gets 422, not 409, and only one entry is in the store afterwards.
    EXPECT_EQ(ranking.submit(forged).status, 422);
    EXPECT_EQ(ranking.board()->best.size(), 1u);
}

TEST(DatabaseUrls, AreRead)
{
    QString error;
    auto sqlite = parseDatabaseUrl(QStringLiteral("sqlite:ranking.sqlite"), error);
    ASSERT_TRUE(sqlite);
    EXPECT_EQ(sqlite->kind, DatabaseUrl::Kind::SQLite);
    EXPECT_TRUE(QDir::isAbsolutePath(sqlite->path));
    EXPECT_TRUE(sqlite->path.endsWith(QStringLiteral("/ranking.sqlite")));

    // In the query, %40 decodes to '@' and %20 to a space, and host gives a socket folder. The
    // shown form of the URL leaves out the password.
    auto socket = parseDatabaseUrl(QStringLiteral("postgresql://rank:s%40cret@/herb?host=/tmp/pg%20dir&sslmode=disable"), error);
    ASSERT_TRUE(socket) << error.toStdString();
    EXPECT_EQ(socket->kind, DatabaseUrl::Kind::PostgreSQL);
    EXPECT_EQ(socket->host, QStringLiteral("/tmp/pg dir"));
    EXPECT_EQ(socket->user, QStringLiteral("rank"));
    EXPECT_EQ(socket->password, QStringLiteral("s@cret"));
    EXPECT_EQ(socket->name, QStringLiteral("herb"));
    EXPECT_EQ(socket->options, QStringList{"sslmode=disable"});
    EXPECT_EQ(socket->shown.indexOf(QStringLiteral("cret")), -1);

    auto tcp = parseDatabaseUrl(QStringLiteral("postgres://db.example:6432/ranking"), error);
    ASSERT_TRUE(tcp);
    EXPECT_EQ(tcp->host, QStringLiteral("db.example"));
    EXPECT_EQ(tcp->port, 6432);

    // Unknown schemes, "sqlite:" without a path, a bare file name and options containing ';' are
    // refused, each with an error text.
    for (const char* bad : {"mysql://x/y", "sqlite:", "ranking.sqlite", "postgresql://x/y?options=a;b"}) {
        error.clear();
        EXPECT_FALSE(parseDatabaseUrl(QString::fromLatin1(bad), error)) << bad;
        EXPECT_FALSE(error.isEmpty()) << bad;
    }
}

// SQLite's own promises: the file is its owner's alone, readers do not wait
// for the writer, and the default file is in the ranking's data folder.
class SqliteFile : public RankTest {};

TEST_F(SqliteFile, IsTheOwnersAloneAndKeptInWalMode)
{
    ASSERT_FALSE(onPostgres());
    // The folders on the way to the file do not exist yet. Opening the store creates them.
    url.path = folder.filePath(QStringLiteral("new/folder/ranking.sqlite"));
    auto store = openStore();
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(url.path).constData(), &st), 0);
    // Only the owner may read and write the database file.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    {
        // A separate Qt connection named "look" reads the journal mode. It sits in its own block,
        // so the QSqlDatabase handle is gone before removeDatabase, which warns about a connection
        // still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("look"));
        db.setDatabaseName(url.path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA journal_mode")) && q.next());
        EXPECT_EQ(q.value(0).toString(), QStringLiteral("wal"));
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("look"));

    const QByteArray before = qgetenv("XDG_DATA_HOME");
    // With XDG_DATA_HOME set, the default file lies under it. Unset, it falls back to .local/share
    // under the home folder.
    qputenv("XDG_DATA_HOME", "/srv/data");
    EXPECT_EQ(defaultDatabasePath(), QStringLiteral("/srv/data/herbhustle-ranking/ranking.sqlite"));
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(defaultDatabasePath(), QDir::homePath() + QStringLiteral("/.local/share/herbhustle-ranking/ranking.sqlite"));
    // The variable is restored only if it had a value; otherwise it stays unset.
    if (!before.isEmpty())
        qputenv("XDG_DATA_HOME", before);
}

TEST_F(SqliteFile, ThatIsNotADatabaseIsRefusedAndKept)
{
    QFile junk(folder.filePath(QStringLiteral("ranking.sqlite")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'z'));
    junk.close();
    // The store is made directly, without openStore, so the DatabaseError from open() can be
    // expected.
    RankingStore store(url);
    EXPECT_THROW(store.open(), DatabaseError);
    ASSERT_TRUE(junk.open(QIODevice::ReadOnly));
    // The junk file is still there, byte for byte, after the refused open.
    EXPECT_EQ(junk.readAll(), QByteArray(4096, 'z'));
}
