#pragma once

#include "platform/database/Database.h"
#include "platform/database/Transaction.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>

// One shipped database being written: created anew from its schema file, filled inside one
// transaction, committed by Commit (a writer destroyed without Commit rolls the rows back).
class DemoWriter {
public:
    DemoWriter(const QString& path, const QString& schemaFile);
    DemoWriter(const DemoWriter&) = delete;
    DemoWriter& operator=(const DemoWriter&) = delete;

    // The rows of one table, all with the same columns.
    class Table {
    public:
        void Row(const db::Params& values);

    private:
        friend class DemoWriter;
        Table(db::Database& database, const QString& sql) : database_(database), sql_(sql) {}
        db::Database& database_;
        QString sql_;
    };
    Table Into(const QString& table, std::initializer_list<const char*> columns);
    Table Into(const QString& table, const QStringList& columns);

    // Fills the tables of this file that the source file also has with the source's rows.
    void CopyTablesFrom(const QString& sourceFile);
    // One UpgradeTables row per table of this file, UpgradeTables itself left out.
    void ListUpgradeTables(int version);

    db::Database& database() { return *database_; }
    void Commit();

private:
    db::DatabaseRef database_;
    std::optional<db::Transaction> transaction_;
};
