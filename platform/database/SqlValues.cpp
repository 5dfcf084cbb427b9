/*
 * Converts values between rt::Variant and SQLite in both directions: parameters and function
 * results on the way in, columns and function arguments on the way out. SQLite has no boolean or
 * date type, so a boolean is stored as -1 or 0 and a date as ISO text. Reading a column brings
 * them back with the help of its declared type, which KindOfDeclaredType sorts into a ColumnKind
 * once for the column. The type of the stored value still decides first, as SQLite lets a column
 * hold values of other types than declared.
 */
#include "platform/database/SqlValues.h"

#include "platform/runtime/DateTime.h"
#include "platform/runtime/Error.h"

#include <sqlite3.h>

#include <limits>

namespace db {

namespace {

// 2147483647 stays an integer, 2147483648 becomes a Double. Beyond 2^53 a Double cannot hold each
// integer exactly.
rt::Variant integerVariant(sqlite3_int64 n)
{
    if (n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max())
        return rt::Variant(int32_t(n));
    return rt::Variant(double(n));
}

QString utf8Text(const unsigned char* text, int bytes)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(text), bytes);
}

}  // namespace

// SQLite gives no declared type for an expression, so a computed column is Plain and its booleans
// and dates arrive as stored. The comparison ignores case, and DATETIME counts as a date by its
// beginning.
ColumnKind KindOfDeclaredType(const char* declaredType)
{
    if (!declaredType)
        return ColumnKind::Plain;
    QByteArray type = QByteArray(declaredType).toUpper();
    if (type == "BOOLEAN" || type == "YESNO" || type == "BIT")
        return ColumnKind::Boolean;
    if (type.startsWith("DATE") || type == "TIME" || type == "TIMESTAMP")
        return ColumnKind::Date;
    return ColumnKind::Plain;
}

// Positions start at 1, as in SQLite. A Variant of a type without a case here raises a type
// mismatch instead of being stored in some other form.
void BindValue(sqlite3_stmt* statement, int position, const rt::Variant& value)
{
    switch (value.type()) {
    case rt::VarType::Empty:
    case rt::VarType::Null:
        sqlite3_bind_null(statement, position);
        return;
    case rt::VarType::Boolean:
        // The same -1 that JetSql::ToSqlite writes for the word True, so a comparison with True
        // matches stored values.
        sqlite3_bind_int(statement, position, value.boolValue() ? -1 : 0);
        return;
    case rt::VarType::Byte:
    case rt::VarType::Integer:
    case rt::VarType::Long:
        sqlite3_bind_int(statement, position, value.integerValue());
        return;
    case rt::VarType::Double:
        sqlite3_bind_double(statement, position, value.doubleValue());
        return;
    case rt::VarType::Date: {
        QByteArray iso = rt::ToIso(value.dateValue()).toUtf8();
        // SQLITE_TRANSIENT makes SQLite take its own copy, since iso is gone at the end of this
        // block.
        sqlite3_bind_text(statement, position, iso.constData(), int(iso.size()), SQLITE_TRANSIENT);
        return;
    }
    case rt::VarType::String: {
        QByteArray text = value.stringValue().toUtf8();
        sqlite3_bind_text(statement, position, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        return;
    }
    default:
        rt::Raise(rt::errTypeMismatch, {}, QStringLiteral("Database"));
    }
}

rt::Variant ColumnValue(sqlite3_stmt* statement, int column, ColumnKind kind)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return rt::Variant::null();
    case SQLITE_INTEGER: {
        sqlite3_int64 n = sqlite3_column_int64(statement, column);
        // Any number but zero is True, so both 1 and -1 are read as such.
        if (kind == ColumnKind::Boolean)
            return rt::Variant(n != 0);
        // A number that is out of range for a date is returned as a plain number rather than
        // refused.
        if (kind == ColumnKind::Date && rt::InDateRange(double(n)))
            return rt::Variant(rt::Date{double(n)});
        return integerVariant(n);
    }
    case SQLITE_FLOAT: {
        double x = sqlite3_column_double(statement, column);
        if (kind == ColumnKind::Boolean)
            return rt::Variant(x != 0);
        if (kind == ColumnKind::Date && rt::InDateRange(x))
            return rt::Variant(rt::Date{x});
        return rt::Variant(x);
    }
    case SQLITE_TEXT: {
        QString text = utf8Text(sqlite3_column_text(statement, column), sqlite3_column_bytes(statement, column));
        if (kind == ColumnKind::Date) {
            // Text that does not parse as a date is kept and returned as text.
            if (std::optional<rt::Date> date = rt::ParseDate(text))
                return rt::Variant(*date);
        }
        return rt::Variant(std::move(text));
    }
    default: {
        // A blob becomes a string with one character for each byte, which Latin-1 allows without
        // loss.
        const char* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        return rt::Variant(QString::fromLatin1(bytes, sqlite3_column_bytes(statement, column)));
    }
    }
}

// Must give the same as ColumnValue. The two cases handled in place, plain floating-point numbers
// and text outside date columns, need no conversion by kind; the rest goes through ColumnValue and
// an assignment.
void ReadColumnValue(sqlite3_stmt* statement, int column, ColumnKind kind, rt::Variant& into)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_FLOAT:
        if (kind == ColumnKind::Plain) {
            into.SetNumber(sqlite3_column_double(statement, column));
            return;
        }
        break;
    case SQLITE_TEXT:
        // A Boolean column holding text belongs here too, since ColumnValue also returns that text
        // unchanged.
        if (kind != ColumnKind::Date) {
            into.SetText(utf8Text(sqlite3_column_text(statement, column), sqlite3_column_bytes(statement, column)));
            return;
        }
        break;
    default:
        break;
    }
    into = ColumnValue(statement, column, kind);
}

// An argument carries no declared type, so a boolean arrives as a number and a date as its ISO
// text; the function called has to interpret them.
rt::Variant ArgumentValue(sqlite3_value* value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        return rt::Variant::null();
    case SQLITE_INTEGER:
        return integerVariant(sqlite3_value_int64(value));
    case SQLITE_FLOAT:
        return rt::Variant(sqlite3_value_double(value));
    default:
        return rt::Variant(utf8Text(sqlite3_value_text(value), sqlite3_value_bytes(value)));
    }
}

// Uses the same forms as BindValue, so a function's result compares equal to a stored value. A
// type without a case gives empty text here and raises nothing.
void SetResult(sqlite3_context* context, const rt::Variant& value)
{
    switch (value.type()) {
    case rt::VarType::Empty:
    case rt::VarType::Null:
        sqlite3_result_null(context);
        return;
    case rt::VarType::Boolean:
        sqlite3_result_int(context, value.boolValue() ? -1 : 0);
        return;
    case rt::VarType::Byte:
    case rt::VarType::Integer:
    case rt::VarType::Long:
        sqlite3_result_int(context, value.integerValue());
        return;
    case rt::VarType::Double:
        sqlite3_result_double(context, value.doubleValue());
        return;
    case rt::VarType::Date: {
        QByteArray iso = rt::ToIso(value.dateValue()).toUtf8();
        sqlite3_result_text(context, iso.constData(), int(iso.size()), SQLITE_TRANSIENT);
        return;
    }
    default: {
        QByteArray text = value.isString() ? value.stringValue().toUtf8() : QByteArray();
        sqlite3_result_text(context, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        return;
    }
    }
}

}  // namespace db
