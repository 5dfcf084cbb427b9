/*
 * Reads the template table, in which a template is a column and a setting is a row. TemplateNames
 * gives the columns that are templates, and Read takes one column name and returns its values by
 * setting name. Both look at the table's real columns on each call, so a template column added to
 * the table shows up without a change here.
 */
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
    // The condition matches no row: only the column names are wanted, and an empty result still
    // carries them.
    db::Recordset rs = GenericDb::Opened(database).OpenRecordset(QStringLiteral("select * from ") + table +
                                                                 QStringLiteral(" where 1=0"));
    for (int i = 0; i < rs.FieldCount(); ++i)
        names << rs.Fields(i).Name();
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

QHash<QString, QString> Read(const db::DatabaseRef& database, const QString& column, const QStringList& names)
{
    QString sql = QStringLiteral("select * from ") + table;
    db::Params wanted;
    if (!names.isEmpty()) {
        QStringList marks;
        // Two names give "in (?, ?)", with the names bound in the same order as the marks.
        for (const QString& name : names) {
            marks << QStringLiteral("?");
            wanted.push_back(rt::Variant(name));
        }
        sql += QStringLiteral(" where parameterName collate nocase in (") + marks.join(QStringLiteral(", ")) + u')';
    }
    db::Recordset rs = GenericDb::Opened(database).OpenRecordset(sql, wanted);
    // The column is found among the table's own, so the caller's text never reaches a statement.
    int key = -1;
    int settings = -1;
    // Runs from the last column to the first, so that of several columns matching a name the first
    // one wins.
    for (int i = rs.FieldCount() - 1; i >= 0; --i) {
        if (rs.Fields(i).Name().compare(QLatin1String("parameterName"), Qt::CaseInsensitive) == 0)
            key = i;
        if (rs.Fields(i).Name() == column)
            settings = i;
    }
    QHash<QString, QString> values;
    if (key < 0 || settings < 0)
        return values;
    for (; !rs.Eof(); rs.MoveNext()) {
        const rt::Variant name = rs[key];
        if (name.isNull() || rt::CStr(name).isEmpty())
            continue;
        const rt::Variant value = rs[settings];
        // Keys are lower-cased, so callers look up in lower case; of two rows with the same name
        // the later one replaces the earlier.
        values.insert(rt::CStr(name).toLower(), value.isNull() ? QString() : rt::CStr(value));
    }
    return values;
}

}  // namespace LeagueTemplates
