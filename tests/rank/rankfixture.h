// SPDX-License-Identifier: GPL-3.0-or-later
// The ranking's test set-up: the database the store and HTTP tests run on is
// a new SQLite file for each test, or, when HERBRANK_TEST_DATABASE names a
// PostgreSQL database (tests/rank/withpostgres.sh starts one), that database
// emptied before each test.
#pragma once
#include "rank/store.h"
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

class RankTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        const QString given = qEnvironmentVariable("HERBRANK_TEST_DATABASE");
        QString error;
        const auto parsed = parseDatabaseUrl(
            given.isEmpty() ? QStringLiteral("sqlite:") + folder.filePath(QStringLiteral("ranking.sqlite")) : given, error);
        ASSERT_TRUE(parsed) << error.toStdString();
        url = *parsed;
        if (url.kind == DatabaseUrl::Kind::PostgreSQL)
            runOnDatabase({"DROP TABLE IF EXISTS scores", "DROP TABLE IF EXISTS herbrank_schema"});
    }

    // A store on the test database, made ready as the server does it.
    std::unique_ptr<RankingStore> openStore()
    {
        auto store = std::make_unique<RankingStore>(url);
        store->open();
        return store;
    }

    // Statements on a connection of the test's own, outside the store.
    void runOnDatabase(std::initializer_list<const char*> statements)
    {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(
                url.kind == DatabaseUrl::Kind::SQLite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"),
                QStringLiteral("test"));
            if (url.kind == DatabaseUrl::Kind::SQLite) {
                db.setDatabaseName(url.path);
            } else {
                db.setHostName(url.host);
                db.setPort(url.port);
                db.setDatabaseName(url.name);
                db.setUserName(url.user);
            }
            ASSERT_TRUE(db.open());
            if (url.kind == DatabaseUrl::Kind::PostgreSQL)
                QSqlQuery(db).exec(QStringLiteral("SET client_min_messages = warning"));
            for (const char* sql : statements) {
                QSqlQuery q(db);
                ASSERT_TRUE(q.exec(QString::fromLatin1(sql))) << sql;
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("test"));
    }

    bool onPostgres() const { return url.kind == DatabaseUrl::Kind::PostgreSQL; }

    QTemporaryDir folder;
    DatabaseUrl url;
};
