#pragma once

#include "common/MemorySettingsStore.h"
#include "platform/database/Database.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"
#include "support/ScriptedMessageService.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A program folder of the export tool in a temporary folder, with the tool's settings and
// messages caught in memory.
class ExportTest : public ::testing::Test {
protected:
    ExportTest() { SetSettingsStore(&settings); }
    ~ExportTest() override { SetSettingsStore(nullptr); }

    QString path(const QString& name) const { return folder.filePath(name); }

    // A shipped file of the build, copied into the folder; the generator closed it checkpointed.
    void copyShipped(const QString& name) const
    {
        ASSERT_TRUE(QFile::copy(QStringLiteral(TOLVERN_BIN_DIR "/") + name, path(name))) << "not shipped: "
                                                                                           << name.toStdString();
    }

    db::DatabaseRef createDatabase(const QString& name, const QString& sql) const
    {
        db::DatabaseRef database = db::Database::Create(path(name));
        database->Execute(sql);
        return database;
    }

    // A script file as text; the bytes are Windows-1252.
    static QString readScript(const QString& file)
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? rt::FromAnsi(in.readAll()) : QString();
    }

    // The script read into the database file by the sqlite3 command line, as the operator does it
    // (without syncing each statement, so that a large script takes a moment): the error lines
    // sqlite3 printed, and with bail the run stops at the first.
    struct Sqlite3Run {
        int exitCode = -1;
        QStringList errors;
    };
    static Sqlite3Run readWithSqlite3(const QString& database, const QString& script, bool bail = true)
    {
        QProcess sqlite3;
        QStringList arguments{QStringLiteral("-batch")};
        if (bail)
            arguments << QStringLiteral("-bail");
        arguments << database << QStringLiteral("PRAGMA synchronous=OFF") << QStringLiteral(".read \"") + script + u'"';
        sqlite3.start(QStringLiteral(SQLITE3_PROGRAM), arguments);
        Sqlite3Run run;
        if (!sqlite3.waitForFinished(-1) || sqlite3.exitStatus() != QProcess::NormalExit) {
            run.errors << QStringLiteral("sqlite3 did not run: ") + sqlite3.errorString();
            return run;
        }
        run.exitCode = sqlite3.exitCode();
        for (const QString& line : QString::fromUtf8(sqlite3.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts))
            if (line.contains(QLatin1String("error near line")) || line.startsWith(QLatin1String("Error")))
                run.errors << line;
        return run;
    }

    static void writeFile(const QString& file, const QByteArray& bytes)
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    QTemporaryDir folder;
    MemorySettingsStore settings;
    ScriptedMessageService messages;
};
