#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringView>

#include <optional>

// One item of the player query's select list, as the league's grid-column table stores it. The
// text comes from a file, so it is not put into the query as it stands: it is read as what the
// stored columns hold (column names of the player tables, numbers, short text literals, Null,
// arithmetic, the comparisons =, <, >, <=, >= and <>, the functions Round, NullIf, Abs, Coalesce,
// IfNull and IIf, and a closing "AS name") and written again with every name quoted as an identifier. Anything else, a
// sub-query, another function, a comment or a second statement, is refused.
namespace PlayerSelectItem {

// The columns of each player table, table and column names in lower case.
using Catalog = QHash<QString, QSet<QString>>;

// The item rebuilt for the query; nullopt when it holds anything but the forms above or names a
// column that no player table has.
std::optional<QString> Rebuilt(QStringView item, const Catalog& tables);

// Whether a rebuilt item may read a column of the table (its name in lower case): it names a
// column as the table's, or without a table a column that the table has.
bool ReadsTable(QStringView rebuilt, const QString& table, const Catalog& tables);

// Whether a rebuilt item is a literal alone (a number, a text or Null, with or without its "AS
// name"): its value is the same in every row.
bool IsLiteral(QStringView rebuilt);

}  // namespace PlayerSelectItem
