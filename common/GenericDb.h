#pragma once

#include "collections/FastDicPtr.h"
#include "platform/database/Database.h"
#include "platform/runtime/Collection.h"
#include "platform/runtime/Variant.h"

#include <QString>

class ListControl;

// Small routines through which the program runs SQL on an open database. Values from outside go
// in as parameters ("?"). None of them catches errors: a failing statement, a missing table or a
// database that is not open (error 91) reaches the caller.
namespace GenericDb {

// The SQL literal of a value for a type name: "price" and "string" quoted, "date" a date literal,
// any other name the text itself; with no type name numbers stay, dates become date literals and
// other text is quoted. Quotes inside are doubled; numbers are written with ".".
QString SqlValue(const rt::Variant& value, const QString& typeName);
// "#" + the date as text + "#".
QString SqlDate(rt::Date date);

// The database of a reference, or error 91 when there is none.
db::Database& Opened(const db::DatabaseRef& database);

void ExecuteSql(const db::DatabaseRef& database, const QString& sql, const db::Params& params = {});
// Column 0 of the first row; "" when there is no row; Null when the value is Null.
rt::Variant QueryValue(const db::DatabaseRef& database, const QString& sql, const db::Params& params = {});
// As QueryValue, with "" for Null too.
rt::Variant QueryValueOrEmpty(const db::DatabaseRef& database, const QString& sql, const db::Params& params = {});
// Column 0 to column 1, as text, for rows whose column 0 is not Null; a later key replaces.
kv::FastDicPtr QueryDictionary(const db::DatabaseRef& database, const QString& sql, const db::Params& params = {});
// As QueryDictionary, but the first row of a key wins; the later duplicates are counted and
// reported in one message.
kv::FastDicPtr QueryDictionaryCountDups(const db::DatabaseRef& database, const QString& sql,
                                        const db::Params& params = {});
// Column 0 to its row number (from 1, Null rows counted), as text; the first row of a key wins.
kv::FastDicPtr QueryOrdinalDictionary(const db::DatabaseRef& database, const QString& sql,
                                      const db::Params& params = {});
// The non-Null column 0 values as text, in row order.
rt::Collection QueryCollection(const db::DatabaseRef& database, const QString& sql, const db::Params& params = {});

// The performance-history table of a position.
QString PerfHistTableName(const QString& sportCode, const QString& position);
// Whether the position's history table has the field, or the field followed by "/G"; "FP" always
// in football.
bool HasPerfHistField(const db::DatabaseRef& database, const QString& position, const QString& field);
// The table's field names in table order.
rt::Collection GetFieldNames(const db::DatabaseRef& database, const QString& table);
// Whether the table has a field of exactly that name (case counts).
bool FieldExists(const db::DatabaseRef& database, const QString& table, const QString& field);

// Fills the list with column 1 of each row, column 0 as the item's data.
void FillList(const db::DatabaseRef& database, ListControl& list, const QString& sql, const db::Params& params = {});
// The combo-list text "#" + column 0 + ";" + column 1 for each row, joined by "|".
QString QueryIdNameList(const db::DatabaseRef& database, const QString& sql, const db::Params& params = {});
// Selects the last item whose text equals the text; nothing changes when none does.
void SelectListItem(ListControl& list, const QString& text);

}  // namespace GenericDb
