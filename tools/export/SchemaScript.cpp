/*
 * Builds the DROP and CREATE text for tables and indexes from what the database reports. The
 * Create functions only return text; ReadTables passes it to the script file, tables first,
 * because an index needs its table. The system-table test also guards RowScript::ReadData, so a
 * change to it affects definitions and rows alike.
 */
#include "tools/export/SchemaScript.h"

#include "tools/export/ScriptFile.h"
#include "tools/export/ScriptNames.h"

namespace SchemaScript {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

}  // namespace

bool IsSystemTable(const QString& table)
{
    return table.startsWith(QLatin1String("msys"), Qt::CaseInsensitive)
           || table.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive);
}

QString CreateTable(db::Database& database, const QString& table)
{
    return IsSystemTable(table) ? QString() : CreateTable(table, ExportColumns(database, table));
}

QString CreateTable(const QString& table, const std::vector<ExportColumn>& columns)
{
    // Needed here as well, because ExportTable calls this overload directly.
    if (IsSystemTable(table))
        return {};
    const QString name = ScriptNames::Bare(table);
    // Dropping first removes an earlier table with its rows, which CREATE TABLE IF NOT EXISTS
    // alone would keep.
    QString text = QStringLiteral("DROP TABLE IF EXISTS ") + name + u';' + kLineEnd;
    text += QStringLiteral("CREATE TABLE IF NOT EXISTS ") + name + QStringLiteral(" (") + kLineEnd;
    QStringList lines;
    for (const ExportColumn& column : columns)
        lines << u'\t' + ScriptNames::Bracketed(column.name) + u' ' + column.typeText;
    // Joining puts a comma after each line but the last: columns a INTEGER and b TEXT give "[a]
    // INTEGER," and "[b] TEXT);", each after a tab.
    return text + lines.join(u',' + kLineEnd) + QStringLiteral(");") + kLineEnd;
}

QString CreateIndexes(db::Database& database)
{
    QString text;
    for (const QString& table : database.TableNames()) {
        if (IsSystemTable(table))
            continue;
        const std::vector<db::Database::IndexInfo> indexes = database.Indexes(table);
        for (size_t i = 0; i < indexes.size(); ++i) {
            // Positions start at 0 in each table, so the second index of Teams is Teams_Idx1. Bare
            // gets the whole composed name, so that a name needing quotes is quoted as one
            // identifier.
            const QString name = ScriptNames::Bare(table + QStringLiteral("_Idx") + QString::number(i));
            // Without the drop, IF NOT EXISTS would keep an older index of the same name, whatever
            // its fields.
            text += QStringLiteral("DROP INDEX IF EXISTS ") + name + QStringLiteral("; ") + kLineEnd;
            text += indexes[i].unique ? QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS ")
                                      : QStringLiteral("CREATE INDEX IF NOT EXISTS ");
            text += name + QStringLiteral(" ON ") + ScriptNames::Bare(table) + u'(';
            QStringList fields;
            for (const QString& field : indexes[i].fields)
                fields << u' ' + ScriptNames::Bare(field);
            text += fields.join(u',') + QStringLiteral(");") + kLineEnd;
        }
    }
    return text;
}

QString IsPrimaryKey(db::Database& database, const QString& table, const QString& column)
{
    QString result = QStringLiteral("False");
    for (const QString& name : database.TableNames()) {
        if (IsSystemTable(name) || name != table)
            continue;
        for (const db::Database::IndexInfo& index : database.Indexes(name))
            for (const QString& field : index.fields)
                if (field == column)
                    result = index.primary ? QStringLiteral("True") : QStringLiteral("False");
    }
    return result;
}

void ReadTables(db::Database& database, ScriptFile& file)
{
    for (const QString& table : database.TableNames())
        if (const QString text = CreateTable(database, table); !text.isEmpty())
            file.Write(text);
    if (const QString indexes = CreateIndexes(database); !indexes.isEmpty())
        file.Write(indexes);
}

}  // namespace SchemaScript
