#pragma once

#include "common/MemorySettingsStore.h"
#include "platform/database/Database.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"
#include "support/ScriptedMessageService.h"

#include <QDir>
#include <QFile>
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
