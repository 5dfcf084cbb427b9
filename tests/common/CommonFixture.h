#pragma once

#include "common/Edition.h"
#include "common/MemorySettingsStore.h"
#include "common/ProgramEnd.h"
#include "common/ProgramGlobals.h"
#include "platform/database/Database.h"
#include "support/ScriptedMessageService.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A data folder in a temporary directory, scripted messages, in-memory settings and a recorded
// end of the program, for the football edition of 2016 unless a test sets another.
class CommonFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetSettingsStore(&settings);
        ProgramEnd::SetHandler([this] { ++endCalls; });
        Edition::Set("FB", 2016);
        gDataFolder = dir.path();
        gDebugBoxes = false;
    }

    void TearDown() override
    {
        ProgramEnd::SetHandler({});
        SetSettingsStore(nullptr);
        gDataFolder.clear();
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    // A database file built from a few SQL lines, closed again.
    void makeDb(const QString& name, const QString& script)
    {
        db::DatabaseRef database = db::Database::Create(path(name));
        database->Execute(script);
        database->Close();
    }

    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QString errorLog() const
    {
        QFile file(dir.filePath("err.txt"));
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }

    int logRecords() const { return int(errorLog().count(QString(84, '-') + "\r\n")); }

    QTemporaryDir dir;
    ScriptedMessageService messages;
    MemorySettingsStore settings;
    int endCalls = 0;
};
