/*
 * Gives each test a fresh SQLite file built from schema.sql, with an empty project store on top.
 * SetUp opens the file and runs the schema statement by statement; TearDown closes it.
 */
#pragma once
// A private database holding the project tables of the shipped schema, with the message boxes
// recorded.
#include "Database.h"
#include "Messages.h"
#include "ProjectStore.h"
#include "TestSupport.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

struct StoreFixture : ::testing::Test {
    QTemporaryDir dir;
    msg::Recorder boxes;
    zu::ProjectStore store;

    void SetUp() override
    {
        ASSERT_TRUE(db::open(dir.filePath(QStringLiteral("zu.sqlite"))));
        QFile schema(testsupport::sourceDir() + QStringLiteral("/data/schema.sql"));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        // A throw-away file: no waiting for the disk.
        ASSERT_TRUE(db::exec(QStringLiteral("PRAGMA synchronous = OFF")));
        ASSERT_TRUE(db::exec(QStringLiteral("PRAGMA journal_mode = MEMORY")));
        QString sql;
        // Comment lines go first, since a semicolon in one would cut a statement in two. The
        // schema must keep semicolons out of texts and trigger bodies for the same reason.
        for (const QString& line : QString::fromUtf8(schema.readAll()).split(QLatin1Char('\n')))
            if (!line.trimmed().startsWith(QLatin1String("--")))
                sql += line + QLatin1Char('\n');
        db::Transaction schemaWrite;
        for (const QString& statement : sql.split(QLatin1Char(';'))) {
            if (!statement.trimmed().isEmpty()) {
                ASSERT_TRUE(db::exec(statement)) << statement.toStdString();
            }
        }
        ASSERT_TRUE(schemaWrite.commit());
    }
    // Runs before the members are destroyed, so the file is closed when dir removes its folder.
    void TearDown() override { db::close(); }

    static int count(const QString& sql, const QVariantList& values = {}) { return db::scalar(sql, values).toInt(); }

    // Returns 0 when the project could not be created.
    qint64 newProject(const QString& name = QStringLiteral("Проект 1"))
    {
        zu::ProjectSettings p;
        p.name = name;
        p.date = QStringLiteral("2026-12-13");
        p.time = QStringLiteral("10:00:00");
        return store.createProject(p).value_or(0);
    }
};
