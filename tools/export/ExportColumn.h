#pragma once

#include "platform/database/Database.h"
#include "platform/runtime/Variant.h"

#include <QString>

#include <vector>

// One column of an exported table: how its declared type is written in a table definition and how
// its values are written in an INSERT statement.
struct ExportColumn {
    // The kinds of field the scripts tell apart; declared types map onto them.
    enum class Kind { YesNo, Integer, Long, Single, Double, Date, Text, Memo, Binary, Other };

    QString name;
    Kind kind = Kind::Other;
    QString typeText;  // as the table definition declares it

    // The column as a declared SQLite type describes it.
    static ExportColumn Of(const db::Database::FieldInfo& field);
    // The literal of a value in an INSERT statement.
    QString ValueText(const rt::Variant& value) const;
    // The same, appended to a statement being built.
    void AppendValueText(QString& statement, const rt::Variant& value) const;
};

// The columns of a table in their order; a missing table raises rt::Error.
std::vector<ExportColumn> ExportColumns(db::Database& database, const QString& table);
