/*
 * Builds one select statement from table and column names, runs it on the league database and
 * returns the result column's values. Names are checked and joined into the text, while values
 * travel separately as parameters, so both must be added in the same order.
 */
#include "valuation/TableLookUpModule.h"

#include "common/AppDefaultsClass.h"
#include "common/GenericDb.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"

#include <QRegularExpression>

namespace TableLookUpModule {

namespace {

const QString& identifier(const QString& name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!plain.match(name).hasMatch())
        rt::Raise(rt::errInvalidCall, QStringLiteral("Not a table or column name: ") + name,
                  QStringLiteral("TableLookUpModule.LookUp"));
    return name;
}

}  // namespace

std::optional<std::vector<rt::Variant>> LookUp(const QString& tableName, const std::vector<TagValue>& tags,
                                               const QString& boundColumn, double boundValue,
                                               const QString& resultColumn)
{
    // The "where 1=1" lets each later condition start with "and", even when there are no tags.
    QString sql = QStringLiteral("select ") + identifier(resultColumn) + QStringLiteral(" from ") +
                  identifier(tableName) + QStringLiteral(" where 1=1 ");
    db::Params params;
    for (const TagValue& tag : tags) {
        sql += QStringLiteral(" and ") + identifier(tag.tag()) + QStringLiteral(" = ? ");
        const rt::Variant& value = tag.Value();
        // Numeric text is bound as a double, so "12" is compared as 12; empty and other values go
        // in unchanged.
        params.push_back(rt::IsNumeric(value) && !value.isEmpty() ? rt::Variant(rt::CDbl(value)) : value);
    }
    const bool bound = !boundColumn.isEmpty();
    if (bound) {
        // With bounds 0, 10 and 20 in the table, a boundValue of 15 skips 20 and puts the row of
        // 10 first.
        sql += QStringLiteral(" and ") + identifier(boundColumn) + QStringLiteral(" <= ? order by ") + boundColumn +
               QStringLiteral(" desc ");
        params.push_back(boundValue);
    }
    db::Recordset rs = GenericDb::Opened(gLeagueDb).OpenRecordset(sql, params);
    std::vector<rt::Variant> values;
    for (; !rs.Eof(); rs.MoveNext()) {
        values.push_back(rs[0]);
        if (bound)
            break;
    }
    rs.Close();
    // Only a bounded lookup answers nullopt; an unbounded one without rows returns an empty
    // vector.
    if (bound && values.empty())
        return std::nullopt;
    return values;
}

}  // namespace TableLookUpModule
