#pragma once

#include "platform/runtime/Variant.h"

struct sqlite3_stmt;
struct sqlite3_value;
struct sqlite3_context;

namespace db {

// How a column's declared type asks its values to be read.
enum class ColumnKind : char { Plain, Boolean, Date };

ColumnKind KindOfDeclaredType(const char* declaredType);

void BindValue(sqlite3_stmt* statement, int position, const rt::Variant& value);
rt::Variant ColumnValue(sqlite3_stmt* statement, int column, ColumnKind kind);
// The same as into = ColumnValue(...), with a number or a text read over one of its kind written
// in place.
void ReadColumnValue(sqlite3_stmt* statement, int column, ColumnKind kind, rt::Variant& into);

// Arguments and results of the SQL functions the layer registers. Text arguments stay text.
rt::Variant ArgumentValue(sqlite3_value* value);
void SetResult(sqlite3_context* context, const rt::Variant& value);

}  // namespace db
