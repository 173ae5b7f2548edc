// SPDX-License-Identifier: GPL-3.0-or-later
#include "rank/store.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUrlQuery>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

std::atomic<int> RankingStore::nextId_{1};

namespace {

// The schema, step by step; a database at version n has had steps 1..n. The
// same statements serve both engines.
const std::vector<std::vector<const char*>> kSchemaSteps = {
    // 1: the entries, in the order of rank
    {"CREATE TABLE scores ("
     " coded_line TEXT NOT NULL PRIMARY KEY,"
     " fingerprint TEXT NOT NULL UNIQUE,"
     " name TEXT NOT NULL,"
     " score DOUBLE PRECISION NOT NULL,"
     " dope_sold DOUBLE PRECISION NOT NULL,"
     " played_date TEXT NOT NULL,"
     " played_time TEXT NOT NULL,"
     " entered BIGINT NOT NULL)",
     "CREATE INDEX scores_by_rank ON scores (score DESC, entered, coded_line)"},
    // 2: the latest entries, for the page
    {"CREATE INDEX scores_by_entry ON scores (entered DESC, coded_line DESC)"},
};
static_assert(RankingStore::kSchemaVersion == 2, "one step per version");

// Two servers starting on one PostgreSQL database make its schema one after the other.
constexpr const char* kSchemaLock = "SELECT pg_advisory_xact_lock(1214603362)";

const char* const kColumns = "coded_line, name, score, dope_sold, played_date, played_time, entered";

QString driverFor(DatabaseUrl::Kind kind)
{
    return kind == DatabaseUrl::Kind::SQLite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL");
}

QString packageFor(DatabaseUrl::Kind kind)
{
    return kind == DatabaseUrl::Kind::SQLite ? QStringLiteral("libqt6sql6-sqlite") : QStringLiteral("libqt6sql6-psql");
}

[[noreturn]] void fail(const QString& what, const QSqlError& error)
{
    throw DatabaseError((what + QStringLiteral(": ") + error.text()).toStdString());
}

// The SQLite file exists, as a regular file readable by its owner only.
void makeDatabaseFile(const QString& path)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        throw DatabaseError(("cannot make the folder " + info.absolutePath()).toStdString());
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        throw DatabaseError(("cannot open " + path + ": " + QString::fromLocal8Bit(strerror(errno))).toStdString());
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    if (!regular)
        throw DatabaseError((path + " is not a regular file").toStdString());
}

// Text for a NOT NULL column: an empty text is kept as empty, never as NULL.
QString text(const QString& s)
{
    return s.isNull() ? QStringLiteral("") : s;
}

RankedEntry entryFrom(const QSqlQuery& q)
{
    RankedEntry e;
    e.scoreLine = q.value(0).toString();
    e.name = q.value(1).toString();
    e.score = q.value(2).toDouble();
    e.dopeSold = q.value(3).toDouble();
    e.date = q.value(4).toString();
    e.time = q.value(5).toString();
    e.entered = q.value(6).toLongLong();
    return e;
}

} // namespace

std::optional<DatabaseUrl> parseDatabaseUrl(const QString& text, QString& error)
{
    DatabaseUrl out;
    if (text.startsWith(QStringLiteral("sqlite:"))) {
        out.kind = DatabaseUrl::Kind::SQLite;
        out.path = text.mid(7);
        if (out.path.isEmpty()) {
            error = QStringLiteral("sqlite: needs a file, as in sqlite:/var/lib/herbhustle-ranking/ranking.sqlite");
            return std::nullopt;
        }
        out.path = QFileInfo(out.path).absoluteFilePath();
        out.shown = QStringLiteral("sqlite:") + out.path;
        return out;
    }
    if (!text.startsWith(QStringLiteral("postgresql://")) && !text.startsWith(QStringLiteral("postgres://"))) {
        error = QStringLiteral("a database is sqlite:PATH or postgresql://…");
        return std::nullopt;
    }
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid()) {
        error = QStringLiteral("not a database URL: ") + url.errorString();
        return std::nullopt;
    }
    out.kind = DatabaseUrl::Kind::PostgreSQL;
    out.host = url.host(QUrl::FullyDecoded);
    out.port = url.port();
    out.user = url.userName(QUrl::FullyDecoded);
    out.password = url.password(QUrl::FullyDecoded);
    out.name = url.path(QUrl::FullyDecoded).mid(1);
    const QUrlQuery query(url);
    for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (key == QStringLiteral("host"))
            out.host = value;
        else if (key == QStringLiteral("port"))
            out.port = value.toInt();
        else if (key == QStringLiteral("user"))
            out.user = value;
        else if (key == QStringLiteral("password"))
            out.password = value;
        else if (key == QStringLiteral("dbname"))
            out.name = value;
        else if (key.contains(QLatin1Char('=')) || key.contains(QLatin1Char(';')) || value.contains(QLatin1Char(';'))) {
            error = QStringLiteral("the database setting %1 cannot be passed on").arg(key);
            return std::nullopt;
        } else
            out.options << key + QLatin1Char('=') + value;
    }
    QUrl shown = url;
    shown.setPassword(QString());
    out.shown = shown.toString();
    return out;
}

QString defaultDatabasePath()
{
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty() || !QDir::isAbsolutePath(data))
        data = QDir::homePath() + QStringLiteral("/.local/share");
    return data + QStringLiteral("/herbhustle-ranking/ranking.sqlite");
}

// One thread's connection to one store's database, with its prepared statements.
class RankingStore::Connection {
public:
    Connection(const DatabaseUrl& url, int storeId)
    {
        static std::atomic<int> serial{0};
        name_ = QStringLiteral("herbrank-%1-%2").arg(storeId).arg(++serial);
        const QString driver = driverFor(url.kind);
        if (!QSqlDatabase::isDriverAvailable(driver))
            throw DatabaseError(QStringLiteral("the Qt SQL driver %1 is missing (Debian: %2)")
                                    .arg(driver, packageFor(url.kind))
                                    .toStdString());
        db_ = QSqlDatabase::addDatabase(driver, name_);
        if (url.kind == DatabaseUrl::Kind::SQLite) {
            db_.setDatabaseName(url.path);
            // A writer waits for another instead of failing at once.
            db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
        } else {
            db_.setHostName(url.host);
            db_.setPort(url.port);
            db_.setDatabaseName(url.name);
            db_.setUserName(url.user);
            db_.setPassword(url.password);
            db_.setConnectOptions(url.options.join(QLatin1Char(';')));
        }
        if (!db_.open()) {
            const QSqlError error = db_.lastError();
            db_ = QSqlDatabase();
            QSqlDatabase::removeDatabase(name_);
            fail(QStringLiteral("cannot open the database ") + url.shown, error);
        }
        if (url.kind == DatabaseUrl::Kind::SQLite) {
            // Readers never wait for the writer; a commit is on disk before
            // it is acknowledged.
            exec(QStringLiteral("PRAGMA journal_mode=WAL"));
            exec(QStringLiteral("PRAGMA synchronous=FULL"));
        } else {
            // The server's notices ("already exists, skipping") are not news.
            exec(QStringLiteral("SET client_min_messages = warning"));
        }
    }

    ~Connection()
    {
        queries_.clear();
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
    }

    // A statement prepared once per connection, bound afresh each time.
    QSqlQuery& prepared(const char* sql)
    {
        auto it = queries_.find(sql);
        if (it == queries_.end()) {
            QSqlQuery q(db_);
            if (!q.prepare(QString::fromLatin1(sql)))
                fail(QStringLiteral("cannot prepare a statement"), q.lastError());
            it = queries_.emplace(sql, std::move(q)).first;
        }
        it->second.finish();
        return it->second;
    }

    void run(QSqlQuery& q)
    {
        if (!q.exec()) {
            const QSqlError error = q.lastError();
            q.finish();
            fail(QStringLiteral("the database refused a statement"), error);
        }
    }

    void exec(const QString& sql)
    {
        QSqlQuery q(db_);
        if (!q.exec(sql))
            fail(QStringLiteral("the database refused \"%1\"").arg(sql.left(60)), q.lastError());
    }

private:
    QString name_;
    QSqlDatabase db_;
    std::map<const char*, QSqlQuery> queries_;
};

namespace {
// This thread's connections, by store; they close when the thread ends.
thread_local std::map<int, std::unique_ptr<RankingStore::Connection>> threadConnections;
} // namespace

RankingStore::RankingStore(const DatabaseUrl& url) : url_(url), id_(nextId_++) {}

RankingStore::~RankingStore()
{
    // This thread's connection goes now; other threads' go when they end or
    // close theirs.
    threadConnections.erase(id_);
}

void RankingStore::closeThreadConnections()
{
    threadConnections.clear();
}

RankingStore::Connection& RankingStore::connection()
{
    auto it = threadConnections.find(id_);
    if (it == threadConnections.end())
        it = threadConnections.emplace(id_, std::make_unique<Connection>(url_, id_)).first;
    return *it->second;
}

void RankingStore::open()
{
    if (url_.kind == DatabaseUrl::Kind::SQLite)
        makeDatabaseFile(url_.path);
    Connection& c = connection();
    const bool sqlite = url_.kind == DatabaseUrl::Kind::SQLite;
    c.exec(sqlite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
    try {
        if (!sqlite)
            c.exec(QString::fromLatin1(kSchemaLock));
        c.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS herbrank_schema (version INTEGER NOT NULL)"));
        QSqlQuery& read = c.prepared("SELECT version FROM herbrank_schema");
        c.run(read);
        int version = 0;
        if (read.next()) {
            version = read.value(0).toInt();
        } else {
            read.finish();
            c.exec(QStringLiteral("INSERT INTO herbrank_schema (version) VALUES (0)"));
        }
        read.finish();
        if (version > kSchemaVersion)
            throw DatabaseError(QStringLiteral("the database %1 has schema version %2, made by a later herbrank; "
                                               "this one knows versions up to %3")
                                    .arg(url_.shown)
                                    .arg(version)
                                    .arg(kSchemaVersion)
                                    .toStdString());
        for (int step = version + 1; step <= kSchemaVersion; ++step)
            for (const char* sql : kSchemaSteps[step - 1])
                c.exec(QString::fromLatin1(sql));
        if (version < kSchemaVersion) {
            QSqlQuery& write = c.prepared("UPDATE herbrank_schema SET version = ?");
            write.addBindValue(kSchemaVersion);
            c.run(write);
        }
        c.exec(QStringLiteral("COMMIT"));
    } catch (...) {
        try {
            c.exec(QStringLiteral("ROLLBACK"));
        } catch (const DatabaseError&) {
        }
        throw;
    }
}

int RankingStore::schemaVersion()
{
    Connection& c = connection();
    QSqlQuery& q = c.prepared("SELECT version FROM herbrank_schema");
    c.run(q);
    const int version = q.next() ? q.value(0).toInt() : 0;
    q.finish();
    return version;
}

bool RankingStore::add(const ScoreFileEntry& entry, qint64 enteredMs)
{
    return addAll({{entry, enteredMs}}).front();
}

std::vector<bool> RankingStore::addAll(const std::vector<std::pair<ScoreFileEntry, qint64>>& entries)
{
    Connection& c = connection();
    const bool sqlite = url_.kind == DatabaseUrl::Kind::SQLite;
    std::vector<bool> added;
    // One transaction, one commit (one write to the disk) for all of them.
    c.exec(sqlite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
    try {
        for (const auto& [entry, enteredMs] : entries) {
            QSqlQuery& q = c.prepared("INSERT INTO scores (coded_line, fingerprint, name, score, dope_sold, "
                                      "played_date, played_time, entered) VALUES (?, ?, ?, ?, ?, ?, ?, ?) "
                                      "ON CONFLICT DO NOTHING");
            q.addBindValue(entry.scoreLine);
            q.addBindValue(entry.fingerprint());
            q.addBindValue(text(entry.name));
            q.addBindValue(entry.score);
            q.addBindValue(entry.dopeSold);
            q.addBindValue(text(entry.date));
            q.addBindValue(text(entry.time));
            q.addBindValue(enteredMs);
            c.run(q);
            added.push_back(q.numRowsAffected() == 1);
            q.finish();
        }
        c.exec(QStringLiteral("COMMIT"));
    } catch (...) {
        try {
            c.exec(QStringLiteral("ROLLBACK"));
        } catch (const DatabaseError&) {
        }
        throw;
    }
    return added;
}

int RankingStore::rankOf(const RankedEntry& e)
{
    // Above it: every better score, and the same score entered before it.
    // Two counts that each walk the order of rank's index.
    Connection& c = connection();
    QSqlQuery& better = c.prepared("SELECT COUNT(*) FROM scores WHERE score > ?");
    better.addBindValue(e.score);
    c.run(better);
    int above = better.next() ? better.value(0).toInt() : 0;
    better.finish();
    QSqlQuery& tied = c.prepared("SELECT COUNT(*) FROM scores WHERE score = ? AND "
                                 "(entered < ? OR (entered = ? AND coded_line < ?))");
    tied.addBindValue(e.score);
    tied.addBindValue(e.entered);
    tied.addBindValue(e.entered);
    tied.addBindValue(e.scoreLine);
    c.run(tied);
    above += tied.next() ? tied.value(0).toInt() : 0;
    tied.finish();
    return above + 1;
}

std::optional<RankedEntry> RankingStore::find(const QString& scoreLine)
{
    Connection& c = connection();
    static const std::string sql = std::string("SELECT ") + kColumns + " FROM scores WHERE coded_line = ?";
    QSqlQuery& q = c.prepared(sql.c_str());
    q.addBindValue(scoreLine);
    c.run(q);
    if (!q.next()) {
        q.finish();
        return std::nullopt;
    }
    RankedEntry e = entryFrom(q);
    q.finish();
    e.rank = rankOf(e);
    return e;
}

int RankingStore::rankOf(const QString& scoreLine)
{
    const auto e = find(scoreLine);
    return e ? e->rank : 0;
}

// The entries a query with one limit gives, in its order. The query's text
// must last: a connection keeps its prepared statements by it.
std::vector<RankedEntry> RankingStore::entriesBy(const char* sql, int limit)
{
    Connection& c = connection();
    QSqlQuery& q = c.prepared(sql);
    q.addBindValue(limit);
    c.run(q);
    std::vector<RankedEntry> out;
    while (q.next())
        out.push_back(entryFrom(q));
    q.finish();
    return out;
}

std::vector<RankedEntry> RankingStore::best(int limit)
{
    static const std::string sql =
        std::string("SELECT ") + kColumns + " FROM scores ORDER BY score DESC, entered, coded_line LIMIT ?";
    std::vector<RankedEntry> out = entriesBy(sql.c_str(), limit);
    for (size_t i = 0; i < out.size(); ++i)
        out[i].rank = int(i + 1);
    return out;
}

std::vector<RankedEntry> RankingStore::latest(int limit)
{
    static const std::string sql =
        std::string("SELECT ") + kColumns + " FROM scores ORDER BY entered DESC, coded_line DESC LIMIT ?";
    std::vector<RankedEntry> out = entriesBy(sql.c_str(), limit);
    for (RankedEntry& e : out)
        e.rank = rankOf(e);
    return out;
}

RankingStamp RankingStore::stamp()
{
    Connection& c = connection();
    QSqlQuery& q = c.prepared("SELECT COUNT(*), MAX(entered) FROM scores");
    c.run(q);
    RankingStamp s;
    if (q.next()) {
        s.entries = q.value(0).toLongLong();
        s.lastEntered = q.value(1).toLongLong();
    }
    q.finish();
    return s;
}
