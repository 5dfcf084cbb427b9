/*
 * Maps the columns of an input table to the types and value texts of SQL script statements.
 * ExportColumns turns each field into an ExportColumn whose kind is derived once from the declared
 * type; AppendValueText then picks the notation by that kind. A null is written as an empty quoted
 * text or as 0, never as NULL.
 */
#include "tools/export/ExportColumn.h"

#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"

#include <QHash>

#include <charconv>

namespace {

using Kind = ExportColumn::Kind;

constexpr int kDefaultTextSize = 255;

// The declared types that stand for the field types of the other edition's schema.
const QHash<QString, Kind>& kindsByType()
{
    static const QHash<QString, Kind> kinds{
        {QStringLiteral("BOOLEAN"), Kind::YesNo},  {QStringLiteral("YESNO"), Kind::YesNo},
        {QStringLiteral("BIT"), Kind::YesNo},      {QStringLiteral("INTEGER"), Kind::Integer},
        {QStringLiteral("INT"), Kind::Integer},    {QStringLiteral("SMALLINT"), Kind::Integer},
        {QStringLiteral("LONG"), Kind::Long},      {QStringLiteral("BIGINT"), Kind::Long},
        {QStringLiteral("SINGLE"), Kind::Single},  {QStringLiteral("REAL"), Kind::Double},
        {QStringLiteral("DOUBLE"), Kind::Double},  {QStringLiteral("FLOAT"), Kind::Double},
        {QStringLiteral("NUMERIC"), Kind::Double}, {QStringLiteral("DATE"), Kind::Date},
        {QStringLiteral("DATETIME"), Kind::Date},  {QStringLiteral("TIME"), Kind::Date},
        {QStringLiteral("TEXT"), Kind::Text},      {QStringLiteral("VARCHAR"), Kind::Text},
        {QStringLiteral("CHAR"), Kind::Text},      {QStringLiteral("MEMO"), Kind::Memo},
        {QStringLiteral("LONGTEXT"), Kind::Memo},  {QStringLiteral("BLOB"), Kind::Binary},
    };
    return kinds;
}

// Aliases collapse into one name, so SMALLINT becomes INTEGER and REAL becomes DOUBLE. A text
// field of size 50 gives varchar(50), one without a size varchar(255), and a memo field
// varchar(500) whatever its size. Single and unknown types keep their declared text.
QString typeTextOf(Kind kind, const db::Database::FieldInfo& field)
{
    switch (kind) {
    case Kind::YesNo: return QStringLiteral("BOOLEAN");
    case Kind::Integer: return QStringLiteral("INTEGER");
    case Kind::Long: return QStringLiteral("LONG");
    case Kind::Double: return QStringLiteral("DOUBLE");
    case Kind::Date: return QStringLiteral("DATETIME");
    case Kind::Text: return QStringLiteral("varchar(%1)").arg(field.size > 0 ? field.size : kDefaultTextSize);
    case Kind::Memo: return QStringLiteral("varchar(500)");
    case Kind::Binary: return QStringLiteral("BLOB");
    case Kind::Single:
    case Kind::Other: break;
    }
    return field.type;
}

// Doubles each single quote, as SQL requires inside a literal: O'Neil becomes 'O''Neil'. Text
// without a quote is appended in one piece.
void appendQuoted(QString& out, QStringView text)
{
    out += u'\'';
    if (text.contains(u'\'')) {
        for (QChar c : text) {
            if (c == u'\'')
                out += u'\'';
            out += c;
        }
    } else {
        out += text;
    }
    out += u'\'';
}

void appendInteger(QString& out, int64_t n)
{
    // The longest 64-bit value has 19 digits and a sign, so 24 characters are enough.
    char buf[24];
    out += QLatin1StringView(buf, std::to_chars(buf, buf + sizeof buf, n).ptr - buf);
}

// The single-precision 0.1 arrives as 0.10000000149011612; rounding it to seven digits and reading
// it back gives 0.1.
void appendDouble(QString& out, Kind kind, double x)
{
    // A single-precision value carries 7 significant digits; the rest is noise of its binary form.
    rt::AppendNumberText(out, kind == Kind::Single ? QString::number(x, 'g', 7).toDouble() : x);
}

// Each character of the string stands for one byte, so "AB" becomes X'4142'.
void appendHex(QString& out, const QString& bytes)
{
    out += QLatin1String("X'") + QLatin1String(bytes.toLatin1().toHex().toUpper()) + u'\'';
}

// A number column may still hold text; text that is no number goes in quoted, so that it cannot
// break the statement.
void appendNumber(QString& out, Kind kind, const rt::Variant& value)
{
    // The value's own type decides the notation, and kind matters only for the rounding of Single.
    // A fractional value in an Integer column is therefore written with its fraction, and the text
    // "12.5" comes out as the number 12.5.
    if (value.isInteger()) {
        appendInteger(out, value.integerValue());
    } else if (value.type() == rt::VarType::Double) {
        appendDouble(out, kind, value.doubleValue());
    } else if (value.isString()) {
        if (std::optional<double> number = rt::ParseNumber(value.stringValue()))
            appendDouble(out, kind, *number);
        else
            appendQuoted(out, value.stringValue());
    } else {
        out += rt::CStr(value);
    }
}

}  // namespace

ExportColumn ExportColumn::Of(const db::Database::FieldInfo& field)
{
    // Cuts off a length, so VARCHAR(50) is looked up as VARCHAR. The lookup needs the exact
    // upper-case name; anything else becomes Other, whose values are written like numbers.
    const QString baseType = field.type.section(u'(', 0, 0).trimmed();
    const Kind kind = kindsByType().value(baseType, Kind::Other);
    return {field.name, kind, typeTextOf(kind, field)};
}

QString ExportColumn::ValueText(const rt::Variant& value) const
{
    QString text;
    AppendValueText(text, value);
    return text;
}

// Appends to the caller's statement, so a row can be built in one string without a temporary for
// each value.
void ExportColumn::AppendValueText(QString& statement, const rt::Variant& value) const
{
    switch (kind) {
    case Kind::Text:
    case Kind::Memo:
        if (value.isString())
            appendQuoted(statement, value.stringValue());
        else
            appendQuoted(statement, value.isNull() ? QString() : rt::CStr(value));
        return;
    case Kind::Date:
        if (value.isDate())
            appendQuoted(statement, rt::GeneralDate(value.dateValue()));
        else
            appendQuoted(statement, value.isNull() ? QString() : rt::CStr(value));
        return;
    case Kind::YesNo:
        // The null test comes first, so CBool is not called on a null, which counts as false.
        statement += !value.isNull() && rt::CBool(value) ? u'1' : u'0';
        return;
    case Kind::Binary:
        if (value.isString()) {
            appendHex(statement, value.stringValue());
            return;
        }
        // A null or non-text value in a binary column is written like a number, so a null gives 0
        // and not an empty hex literal.
        [[fallthrough]];
    default:
        if (value.isNull())
            statement += u'0';
        else
            appendNumber(statement, kind, value);
    }
}

// The columns keep the order in which the database lists the table's fields.
std::vector<ExportColumn> ExportColumns(db::Database& database, const QString& table)
{
    std::vector<ExportColumn> columns;
    for (const db::Database::FieldInfo& field : database.Fields(table))
        columns.push_back(ExportColumn::Of(field));
    return columns;
}
