// SPDX-License-Identifier: GPL-3.0-or-later
// The ranking's database: one schema for SQLite (the default, one file on one
// machine) and PostgreSQL (several servers on one database), through Qt SQL.
// A Qt SQL connection belongs to the thread that opened it, so every thread
// that asks gets its own, opened on first use.
#pragma once
#include "scores/scorefile.h"
#include <QString>
#include <atomic>
#include <optional>
#include <stdexcept>
#include <vector>

// Where the ranking is kept: "sqlite:PATH" or a libpq URI
// "postgresql://user:password@host:port/db?host=/socket/dir&sslmode=...".
struct DatabaseUrl {
    enum class Kind { SQLite, PostgreSQL };
    Kind kind = Kind::SQLite;
    QString path;            // SQLite: the file
    QString host;            // PostgreSQL: a host name, or a Unix socket folder
    int port = -1;
    QString user;
    QString password;
    QString name;            // the database
    QStringList options;     // further libpq settings, "key=value"
    QString shown;           // for messages, without the password
};

// Reads a database URL; on failure says why in `error`.
std::optional<DatabaseUrl> parseDatabaseUrl(const QString& text, QString& error);

// ${XDG_DATA_HOME:-~/.local/share}/herbhustle-ranking/ranking.sqlite
QString defaultDatabasePath();

// Anything the database refuses or cannot do: the request fails, the
// ranking stays as it was.
struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One entry as the ranking shows it.
struct RankedEntry {
    int rank = 0;
    QString name;
    double score = 0;
    double dopeSold = 0;
    QString date;
    QString time;
    qint64 entered = 0;   // milliseconds since 1970, UTC
    QString scoreLine;
};

// What tells whether the ranking changed: entries are only ever added.
struct RankingStamp {
    qint64 entries = -1;
    qint64 lastEntered = 0;
    bool operator==(const RankingStamp&) const = default;
};

class RankingStore {
public:
    explicit RankingStore(const DatabaseUrl& url);
    ~RankingStore();
    RankingStore(const RankingStore&) = delete;
    RankingStore& operator=(const RankingStore&) = delete;

    // Makes the database ready: creates an SQLite file (owner only) and its
    // folder, creates or upgrades the schema. Throws DatabaseError.
    void open();

    const DatabaseUrl& url() const { return url_; }

    // Adds an entry; false when its coded line (or the same file written
    // with other letters) is already there.
    bool add(const ScoreFileEntry& entry, qint64 enteredMs);
    // Adds several in one transaction: all or, on an error, none. Says for
    // each whether it was new.
    std::vector<bool> addAll(const std::vector<std::pair<ScoreFileEntry, qint64>>& entries);
    // The place of an entry, best first from 1; 0 when it is not there.
    int rankOf(const QString& scoreLine);
    std::optional<RankedEntry> find(const QString& scoreLine);
    // The best `limit`, best first, and the latest `limit`, latest first.
    std::vector<RankedEntry> best(int limit);
    std::vector<RankedEntry> latest(int limit);
    RankingStamp stamp();

    // The schema's version this program makes; a database of a later one is
    // not touched.
    static constexpr int kSchemaVersion = 2;
    // The version a database is at (0: no schema yet).
    int schemaVersion();

    // Closes this thread's connections of every store (a worker thread does
    // this before it ends).
    static void closeThreadConnections();

    class Connection; // one thread's connection

private:
    std::vector<RankedEntry> entriesBy(const char* sql, int limit);
    Connection& connection();
    int rankOf(const RankedEntry& entry);

    DatabaseUrl url_;
    const int id_;
    static std::atomic<int> nextId_;
};
