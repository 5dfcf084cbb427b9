#include "tools/export/RowScript.h"

#include "tools/export/ExportColumn.h"
#include "tools/export/ScriptFile.h"

namespace RowScript {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");
// The ellipsis of Windows-1252 (code 133), which the other edition's reader does not take.
constexpr char16_t kEllipsis = u'\u2026';

}  // namespace

void CreateInserts(db::Database& database, const QString& table, ScriptFile& file)
{
    if (table == u"PdfFilesExample" || table == u"PdfFiles")
        return;
    const std::vector<ExportColumn> columns = ExportColumns(database, table);
    QStringList names;
    for (const ExportColumn& column : columns)
        names << u'[' + column.name + u']';
    const QString head = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + kLineEnd + names.join(u',')
                         + kLineEnd + QStringLiteral(") VALUES ( ") + kLineEnd;

    db::Recordset rs = database.OpenRecordset(QStringLiteral("SELECT * FROM ") + db::QuoteName(table));
    QStringList values;
    for (; !rs.Eof(); rs.MoveNext()) {
        values.clear();
        for (int i = 0; i < int(columns.size()); ++i)
            values << columns[i].ValueText(rs[i]);
        QString statement = head + values.join(u',') + QStringLiteral(");") + kLineEnd;
        statement.replace(QChar(kEllipsis), QStringLiteral("..."));
        file.Write(statement);
    }
}

}  // namespace RowScript
