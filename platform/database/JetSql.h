#pragma once

#include <QHash>
#include <QString>

namespace db {

// The Jet dialect's differences that are rewritten rather than registered as functions.
namespace JetSql {

// The words True and False become -1 and 0 (Jet's yes/no values), "#date#" becomes ISO-8601 text.
// Quoted text, quoted names and comments are left alone.
QString ToSqlite(const QString& sql);

// The table references of the statement's FROM and JOIN clauses: table name in lower case to the
// alias it is known by (the name itself when it has none).
QHash<QString, QString> TableAliases(const QString& sql);

}  // namespace JetSql

}  // namespace db
