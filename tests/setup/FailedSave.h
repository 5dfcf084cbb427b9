#pragma once

#include "platform/database/Database.h"
#include "platform/database/Recordset.h"
#include "platform/runtime/Convert.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// Every row of every table of a database as text, tables in name order and rows in their stored
// order: two readings are equal when nothing was written between them.
inline QString StoredTables(db::Database& db)
{
    QString out;
    db::Recordset tables =
        db.OpenRecordset(QStringLiteral("select name from sqlite_master where type = 'table' order by name"));
    for (; !tables.Eof(); tables.MoveNext()) {
        const QString table = rt::CStr(tables[0]);
        out += table + u'\n';
        db::Recordset rs = db.OpenRecordset(QStringLiteral("select * from \"") + table + QStringLiteral("\" order by rowid"));
        for (; !rs.Eof(); rs.MoveNext()) {
            for (int k = 0; k < rs.FieldCount(); ++k) {
                const rt::Variant value = rs[k];
                out += (value.isNull() ? QStringLiteral("<null>") : rt::CStr(value)) + u'\t';
            }
            out += u'\n';
        }
    }
    return out;
}

// The error log of a data folder, as written so far.
inline QString ErrorLogIn(const QString& folder)
{
    QFile log(folder + QStringLiteral("/err.txt"));
    return log.open(QIODevice::ReadOnly) ? QString::fromLatin1(log.readAll()) : QString();
}

// A save that the full disk refused told the user so, and the log the database's own words.
inline void ExpectFullDiskSaid(const QStringList& prompts, const QString& dataFolder)
{
    ASSERT_FALSE(prompts.isEmpty());
    EXPECT_EQ(prompts.last().toStdString(),
              "The league settings were not saved: the disk is full. Nothing of the save was kept; your changes stay "
              "on screen: free some space on the disk and save again.");
    EXPECT_TRUE(ErrorLogIn(dataFolder).contains(
        QStringLiteral("Msg: The league settings could not be saved: database or disk is full")));
}
