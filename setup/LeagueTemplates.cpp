#include "setup/LeagueTemplates.h"

#include "common/GenericDb.h"
#include "platform/database/Recordset.h"
#include "platform/runtime/Convert.h"

namespace LeagueTemplates {

namespace {

const QString table = QStringLiteral("LeagueTemplates");

QStringList columns(const db::DatabaseRef& database)
{
    QStringList names;
    for (const rt::Collection::Entry& entry : GenericDb::GetFieldNames(database, table))
        names << rt::CStr(entry.item);
    return names;
}

}  // namespace

QStringList TemplateNames(const db::DatabaseRef& database)
{
    static const QStringList skipped = {QStringLiteral("parameterName"), QStringLiteral("id"),
                                        QStringLiteral("playerType"),    QStringLiteral("parameterDescription"),
                                        QStringLiteral("sport"),         QStringLiteral("templateName"),
                                        QStringLiteral("sourceTable"),   QStringLiteral("destinationTable")};
    QStringList names;
    for (const QString& name : columns(database))
        if (!skipped.contains(name) && !name.contains(QLatin1String("AutoFill")))
            names << name;
    return names;
}

QHash<QString, QString> Read(const db::DatabaseRef& database, const QString& column)
{
    QHash<QString, QString> values;
    // Only a real column of the table reaches the statement, quoted.
    if (!columns(database).contains(column))
        return values;
    QString quoted = column;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    db::Recordset rs = GenericDb::Opened(database).OpenRecordset(QStringLiteral("select parameterName, \"") + quoted +
                                                                 QStringLiteral("\" from ") + table);
    for (; !rs.Eof(); rs.MoveNext()) {
        const rt::Variant key = rs[0];
        if (key.isNull() || rt::CStr(key).isEmpty())
            continue;
        const rt::Variant value = rs[1];
        values.insert(rt::CStr(key).toLower(), value.isNull() ? QString() : rt::CStr(value));
    }
    return values;
}

}  // namespace LeagueTemplates
