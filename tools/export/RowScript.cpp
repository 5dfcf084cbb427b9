/*
 * Turns the rows of a table into INSERT statements. The column list fixes both the names in the
 * statement's head and the order of the values; the head is encoded once, and each row adds only
 * its values before the statement goes to the ScriptFile.
 */
#include "tools/export/RowScript.h"

#include "tools/export/SchemaScript.h"
#include "tools/export/ScriptFile.h"
#include "tools/export/ScriptNames.h"

#include "platform/runtime/Strings.h"

namespace RowScript {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");
// The ellipsis of Windows-1252 (code 133), which the other edition's reader does not take.
constexpr char16_t kEllipsis = u'\u2026';

void replaceEllipses(QString& text)
{
    if (text.contains(QChar(kEllipsis)))
        text.replace(QChar(kEllipsis), QStringLiteral("..."));
}

bool holdsDocuments(const QString& table)
{
    return table == u"PdfFilesExample" || table == u"PdfFiles";
}

}  // namespace

void CreateInserts(db::Database& database, const QString& table, ScriptFile& file)
{
    // Tested before ExportColumns so that the columns of a document table are not read for
    // nothing.
    if (!holdsDocuments(table))
        CreateInserts(database, table, ExportColumns(database, table), file);
}

void CreateInserts(db::Database& database, const QString& table, const std::vector<ExportColumn>& columns,
                   ScriptFile& file)
{
    if (holdsDocuments(table))
        return;
    QStringList names;
    for (const ExportColumn& column : columns)
        names << ScriptNames::Bracketed(column.name);
    QString headText = QStringLiteral("INSERT INTO ") + ScriptNames::Bare(table) + QStringLiteral(" (") + kLineEnd + names.join(u',')
                       + kLineEnd + QStringLiteral(") VALUES ( ") + kLineEnd;
    // Must come before ToAnsi, since column and table names can hold an ellipsis as well as values
    // can.
    replaceEllipses(headText);
    // The same column lines begin every row's statement.
    const QByteArray head = rt::ToAnsi(headText);

    db::Recordset rs = database.OpenRecordset(QStringLiteral("SELECT * FROM ") + db::QuoteName(table));
    // The values of one row at a time, the buffer kept from row to row.
    QString values;
    for (; !rs.Eof(); rs.MoveNext()) {
        // resize(0) keeps the allocated memory, which clear() would give back.
        values.resize(0);
        for (int i = 0; i < int(columns.size()); ++i) {
            if (i > 0)
                values += u',';
            // Column and field are paired by position, so the list must follow the field order of
            // SELECT *.
            columns[i].AppendValueText(values, rs[i]);
        }
        // ScriptFile::Write adds another CR LF, which leaves an empty line after each statement.
        values += QStringLiteral(");") + kLineEnd;
        replaceEllipses(values);
        file.Write(head, values);
    }
}

void ReadData(db::Database& database, ScriptFile& file)
{
    for (const QString& table : database.TableNames())
        if (!SchemaScript::IsSystemTable(table))
            CreateInserts(database, table, file);
}

}  // namespace RowScript
