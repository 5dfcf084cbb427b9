/*
 * Creates a database file from a schema and inserts rows through prepared column lists while a
 * transaction is open. Into builds the INSERT text once and the returned Table binds values to it
 * row by row; a Table refers to the writer's database and must not outlive it. Commit ends the
 * transaction for good, so it comes last.
 */
#include "data/generator/DemoWriter.h"

#include "data/generator/SchemaFile.h"

#include <QFile>

DemoWriter::DemoWriter(const QString& path, const QString& schemaFile)
{
    // Any earlier file at this path is deleted, so no old rows survive into the new one.
    QFile::remove(path);
    database_ = db::Database::Create(path);
    database_->Execute(SchemaFile::Read(schemaFile));
    transaction_.emplace(*database_);
}

DemoWriter::Table DemoWriter::Into(const QString& table, std::initializer_list<const char*> columns)
{
    QStringList names;
    for (const char* column : columns)
        names << QString::fromUtf8(column);
    return Into(table, names);
}

DemoWriter::Table DemoWriter::Into(const QString& table, const QStringList& columns)
{
    QStringList quoted;
    QStringList marks;
    for (const QString& column : columns) {
        quoted << db::QuoteName(column);
        marks << QStringLiteral("?");
    }
    return Table(*database_, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                 .arg(db::QuoteName(table), quoted.join(u','), marks.join(u',')));
}

void DemoWriter::Table::Row(const db::Params& values)
{
    database_.Execute(sql_, values);
}

void DemoWriter::CopyTablesFrom(const QString& sourceFile)
{
    // An attachment cannot be made inside a transaction.
    Commit();
    {
        // Declared before the copy's transaction, so it is released after it. Both are gone when
        // the block ends, before the next transaction opens. Rows written earlier stay committed
        // even if the copy fails.
        db::Attachment source(*database_, sourceFile);
        db::Transaction copy(*database_);
        for (const QString& table : database_->TableNames())
            if (!source.TableName(table).isEmpty())
                db::ReplaceTableRows(*database_, source, table);
        copy.Commit();
    }
    transaction_.emplace(*database_);
}

void DemoWriter::ListUpgradeTables(int version)
{
    Table rows = Into(QStringLiteral("UpgradeTables"), {"tableName", "version"});
    for (const QString& table : database_->TableNames())
        if (table.compare(QLatin1String("UpgradeTables"), Qt::CaseInsensitive) != 0)
            rows.Row({table, int32_t(version)});
}

void DemoWriter::Commit()
{
    transaction_->Commit();
    // The optional is empty from here on; another Commit would have no transaction to act on.
    transaction_.reset();
}
